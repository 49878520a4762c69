// The kept folder: the user's own files, in the program's file system
// while the page is open and in the browser's storage (FileStore) between
// visits, each file its own record. Each change of a file is saved on its
// own, in the order made; the page says a file is kept only once the
// browser has confirmed its save, and says plainly when it was not
// (NotKept). The page's other tabs are told of each change and take it
// from the store, as this tab takes theirs; when two tabs write one file,
// the later save is the file.
'use strict';

var KeptFiles = (function () {
  var FOLDER = '/mervo';  // the program's current folder
  var PATIENCE = 5000;    // milliseconds a save may take before the page calls it late
  var SHOW_EVERY = 100;   // milliseconds between showings of the files afresh

  var statusLine = document.getElementById('status');
  var refusedLine = document.getElementById('refused');
  var storageNote = document.getElementById('storage-note');

  // name → the change of this tab's not yet confirmed: {verb, trouble}. The
  // verb is what the page says once it is kept, 'Added', 'Kept' or
  // 'Restored', and '' for a deletion; trouble is null, {late: true} or
  // {error: …} for a save the browser refused.
  var unconfirmed = {};
  var changes = {};     // name → how many times this tab changed it: a save's end tells which change it kept
  var keptUnsaid = [];  // [name, verb] of the files kept since the page last said which
  var savingSaid = false;  // whether the status line says what is being saved
  var persistenceAsked = false;
  var listeners = [];
  var showTimer = null;  // set while the files wait to be shown afresh
  var queue = SaveQueue();

  function say(text) {
    statusLine.textContent = text;
    savingSaid = false;
  }

  function path(name) { return FOLDER + '/' + name; }

  function exists(name) {
    try { return FS.isFile(FS.stat(path(name)).mode); } catch (gone) { return false; }
  }

  function isFolder(name) {
    try { return FS.isDir(FS.stat(path(name)).mode); } catch (gone) { return false; }
  }

  // A save is over: the files are shown afresh at once when no save is
  // left, else within SHOW_EVERY, so that a run of saves (500 files dropped
  // at once) is not shown afresh after each. A change is shown at once.
  function saveEnded() {
    if (!saving().length) show();
    else if (!showTimer) showTimer = setTimeout(show, SHOW_EVERY);
  }

  function show() {
    clearTimeout(showTimer);
    showTimer = null;
    showTrouble();
    listeners.forEach(function (listener) { listener(); });
  }

  function either(names, one, several) { return names.length === 1 ? one : several; }

  // The changes whose save is not over yet (a late one's is not).
  function saving() {
    return Object.keys(unconfirmed).filter(function (name) {
      var trouble = unconfirmed[name].trouble;
      return !trouble || trouble.late;
    });
  }

  // "Added a.rle, b.rle; kept glider2.txt: F)ile loads them by name."
  function keptMessage(kept) {
    var verbs = [], namesOf = {};
    kept.forEach(function (file) {
      var name = file[0], verb = file[1];
      if (!namesOf[verb]) {
        namesOf[verb] = [];
        verbs.push(verb);
      }
      if (namesOf[verb].indexOf(name) < 0) namesOf[verb].push(name);
    });
    return verbs.map(function (verb, i) {
      return (i ? verb.toLowerCase() : verb) + ' ' + namesOf[verb].join(', ');
    }).join('; ') + ': F)ile loads ' + either(kept, 'it', 'them') + ' by name.';
  }

  function sayWhatIsSaving() {
    var names = saving().filter(exists);
    if (!names.length) return;
    say('Saving ' + names.join(', ') + ' in the browser\u2026');
    savingSaid = true;
  }

  // The file `name` was changed in this tab (`verb` says how): it is saved
  // as it is when the saves asked for before it are over. The caller shows
  // the files afresh.
  function save(name, verb) {
    if (verb) askForPersistence();
    changes[name] = (changes[name] || 0) + 1;
    unconfirmed[name] = {verb: verb, trouble: null};
    queue.ask('save ' + name, function (done) {
      var change = changes[name];
      var timer = setTimeout(function () { late(name, change); }, PATIENCE);
      FileStore.write(name, exists(name) ? FS.readFile(path(name)) : null, function (error) {
        clearTimeout(timer);
        if (!error) Tabs.tell(name);
        saved(name, change, error);
        done();
      });
    });
    sayWhatIsSaving();
  }

  // The save of the file's change number `change` is over. It tells how
  // the file stands unless a later change of this tab's has a save of its
  // own coming, or a change another tab made has taken its place since.
  function saved(name, change, error) {
    var entry = changes[name] === change ? unconfirmed[name] : null;
    if (entry && error) {
      entry.trouble = {error: error};
    } else if (entry) {
      delete unconfirmed[name];
      if (entry.verb && exists(name)) keptUnsaid.push([name, entry.verb]);
    }
    if (!saving().length) {
      if (keptUnsaid.length) say(keptMessage(keptUnsaid));
      else if (savingSaid) say('');
      keptUnsaid = [];
    }
    saveEnded();
  }

  function late(name, change) {
    var entry = unconfirmed[name];
    if (changes[name] !== change || !entry || entry.trouble) return;
    entry.trouble = {late: true};
    saveEnded();
  }

  // Puts the file `name` into the folder as the store holds it (null: it
  // has none).
  function place(name, contents) {
    try {
      if (contents) {
        FS.mkdirTree(path(name).replace(/\/[^\/]*$/, ''));
        FS.writeFile(path(name), contents);
      } else if (exists(name)) {
        FS.unlink(path(name));
      }
    } catch (unplaceable) {
      return;
    }
    delete unconfirmed[name];
  }

  // Another tab changed the file `name`: this tab takes it from the store
  // once its own saves asked for before are over, unless it changes the
  // file itself meanwhile (then its own change is the later one).
  function take(name) {
    queue.ask('take ' + name, function (done) {
      var change = changes[name];
      FileStore.read(name, function (error, contents) {
        if (!error && changes[name] === change) {
          place(name, contents);
          show();
        }
        done();
      });
    });
  }

  // The files whose save the browser refused or has not confirmed in time.
  function showTrouble() {
    var troubles = {};
    Object.keys(unconfirmed).forEach(function (name) {
      if (unconfirmed[name].trouble && exists(name)) troubles[name] = unconfirmed[name].trouble;
    });
    NotKept.show(troubles, PATIENCE, path);
  }

  // "Not added: patterns (the name of a folder); ../up.rle (a name with a / in it)."
  function showRefused(refused) {
    refusedLine.textContent = refused.length ? 'Not added: ' + refused.join('; ') + '.' : '';
    refusedLine.hidden = !refused.length;
  }

  // Asked once a visit, when the user first gives the page a file to keep,
  // so that the browser does not clear the folder when it runs short of room.
  function askForPersistence() {
    if (persistenceAsked || !navigator.storage || !navigator.storage.persist) return;
    persistenceAsked = true;
    navigator.storage.persisted().then(function (already) {
      return already || navigator.storage.persist();
    }).then(function (granted) {
      storageNote.hidden = granted;
    }, function () {
      storageNote.hidden = false;
    });
  }

  // Leaving the page now would lose what is not kept yet: the browser asks
  // first.
  window.addEventListener('beforeunload', function (event) {
    if (!Object.keys(unconfirmed).length) return;
    event.preventDefault();
    event.returnValue = '';
  });

  return {
    FOLDER: FOLDER,
    path: path,
    say: say,

    // The folder read back from the browser, before the program starts:
    // the files of earlier versions of the page moved first. Other tabs'
    // changes told meanwhile are taken after.
    mount: function () {
      FS.mkdir(FOLDER);
      Module.addRunDependency('kept-files');
      Tabs.listen(take);
      queue.ask('read', function (done) {
        moveOldStore(FOLDER, function (moveError) {
          if (moveError) {
            say('The files kept by an earlier version of the page were not moved (' +
                NotKept.reason(moveError) + ').');
          }
          FileStore.readAll(function (error, files) {
            if (error) say('The browser gave no kept files back (' + NotKept.reason(error) + ').');
            Object.keys(files || {}).forEach(function (name) {
              if (!(name in changes)) place(name, files[name]);
            });
            Module.removeRunDependency('kept-files');
            done();
          });
        });
      });
    },

    // Adds `files` ([{name, contents: Uint8Array}]) to the folder, each
    // saved and said kept once it is, written over a file of its name. A
    // file whose name the folder cannot keep is refused, by name, with the
    // reason. Gives back the names added.
    add: function (files) {
      var added = [], refused = [];
      files.forEach(function (file) {
        var why = whyNameRefused(file.name, isFolder);
        if (!why) {
          try {
            FS.writeFile(path(file.name), file.contents);
          } catch (unwritable) {
            why = 'the page could not write it';
          }
        }
        if (why) refused.push(file.name ? file.name + ' (' + why + ')' : 'a file (' + why + ')');
        else if (added.indexOf(file.name) < 0) added.push(file.name);
      });
      showRefused(refused);
      added.forEach(function (name) { save(name, 'Added'); });
      show();
      return added;
    },

    // The program wrote the file `name`.
    written: function (name) {
      save(name, 'Kept');
      show();
    },

    // Deletes the file `name`; gives back its contents.
    remove: function (name) {
      var contents = FS.readFile(path(name));
      FS.unlink(path(name));
      save(name, '');
      show();
      return contents;
    },

    // Puts a deleted file back, unless a file of its name has come since:
    // that one is never written over. Whether it did.
    restore: function (name, contents) {
      if (FS.analyzePath(path(name)).exists) return false;
      FS.writeFile(path(name), contents);
      save(name, 'Restored');
      show();
      return true;
    },

    // How the file stands, for the Files list: '', 'saving' or 'not kept'.
    state: function (name) {
      var entry = unconfirmed[name];
      if (!entry) return '';
      return entry.trouble ? 'not kept' : 'saving';
    },

    onChange: function (listener) { listeners.push(listener); },
  };
})();
