// The kept folder: the user's own files, kept in the browser (IndexedDB)
// between visits. Every change is saved through one queue, and the page
// says a file is kept only once the browser has confirmed its save; a save
// that fails, or is late, is said plainly, with a download of each file
// that may not be kept.
'use strict';

var KeptFiles = (function () {
  var FOLDER = '/mervo';  // the program's current folder
  var PATIENCE = 5000;    // milliseconds a save may take before the page calls it late

  var statusLine = document.getElementById('status');
  var troubleBox = document.getElementById('not-kept');
  var troubleText = document.getElementById('not-kept-text');
  var troubleDownloads = document.getElementById('not-kept-downloads');
  var storageNote = document.getElementById('storage-note');

  var unconfirmed = {};  // name → what the page says once it is kept: 'Added', 'Kept' or 'Restored'
  var trouble = null;    // how the last save went wrong: {error: …} or {late: true}
  var persistenceAsked = false;
  var listeners = [];
  var queue = SaveQueue(sync, PATIENCE, {kept: kept, failed: failed, late: late});

  function say(text) { statusLine.textContent = text; }

  function path(name) { return FOLDER + '/' + name; }

  function exists(name) {
    try { return FS.isFile(FS.stat(path(name)).mode); } catch (gone) { return false; }
  }

  function changed() {
    showTrouble();
    listeners.forEach(function (listener) { listener(); });
  }

  // IDBFS's save never calls back when the browser aborts its transaction,
  // as it does when the disk is full; the abort bubbles up to the database
  // connection, which IDBFS keeps from the first sync on. The save is over
  // then, which FS's count of saves in flight is told too.
  function sync(done) {
    var db = FS.filesystems.IDBFS.dbs[FOLDER];
    var over = false;
    function end(error) {
      if (over) return;
      over = true;
      if (db) db.removeEventListener('abort', aborted);
      done(error);
    }
    function aborted(event) {
      FS.syncFSRequests--;
      end(event.target.error || new DOMException('it ended the save', 'AbortError'));
    }
    if (db) db.addEventListener('abort', aborted);
    FS.syncfs(false, end);
  }

  function either(names, one, several) { return names.length === 1 ? one : several; }

  // "Added a.rle, b.rle; kept glider2.txt: F)ile loads them by name."
  function keptMessage(names) {
    var verbs = [], namesOf = {};
    names.forEach(function (name) {
      var verb = unconfirmed[name];
      if (!namesOf[verb]) {
        namesOf[verb] = [];
        verbs.push(verb);
      }
      namesOf[verb].push(name);
    });
    return verbs.map(function (verb, i) {
      return (i ? verb.toLowerCase() : verb) + ' ' + namesOf[verb].join(', ');
    }).join('; ') + ': F)ile loads ' + either(names, 'it', 'them') + ' by name.';
  }

  // A save takes the whole folder: every file asked for before it began is
  // kept now, those of failed saves too.
  function kept() {
    var waiting = queue.waiting();
    var confirmed = Object.keys(unconfirmed).filter(function (name) { return waiting.indexOf(name) < 0; });
    var present = confirmed.filter(exists);
    if (present.length) say(keptMessage(present));
    confirmed.forEach(function (name) { delete unconfirmed[name]; });
    trouble = null;
    changed();
  }

  function failed(error) {
    trouble = {error: error};
    say('');
    changed();
  }

  function late() {
    if (!trouble) trouble = {late: true};
    changed();
  }

  // Why a save failed, in words. The browser's own errors are DOMExceptions;
  // IDBFS stumbles into some other error when the browser refuses to open
  // the database at all (its error is lost on the way).
  function reason(error) {
    if (!(error instanceof DOMException)) return 'it refuses the page its storage';
    if (error.name === 'QuotaExceededError') return 'it has no room left';
    return error.message || error.name;
  }

  function showTrouble() {
    var names = trouble ? Object.keys(unconfirmed).filter(exists) : [];
    troubleBox.hidden = !names.length;
    if (!names.length) return;
    var list = names.join(', ');
    troubleText.textContent =
      (trouble.late ? 'Not kept yet: the browser has not confirmed the save of ' + list + ' after ' +
                      PATIENCE / 1000 + ' seconds.'
                    : 'Not kept: the browser did not save ' + list + ' (' + reason(trouble.error) + ').') +
      ' Until it does, ' + either(names, 'it is', 'they are') + ' only in this page: download ' +
      either(names, 'it', 'them') + ' to keep a copy.';
    troubleDownloads.textContent = '';
    names.forEach(function (name) {
      var button = document.createElement('button');
      button.type = 'button';
      button.textContent = 'Download ' + name;
      button.addEventListener('click', function () { offerFile(path(name)); });
      troubleDownloads.appendChild(button);
    });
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

  return {
    FOLDER: FOLDER,
    path: path,
    say: say,

    // The folder read back from the browser, before the program starts.
    mount: function () {
      FS.mkdir(FOLDER);
      FS.mount(FS.filesystems.IDBFS, {}, FOLDER);
      Module.addRunDependency('kept-files');
      FS.syncfs(true, function (error) {
        if (error) say('The browser gave no kept files back (' + reason(error) + ').');
        Module.removeRunDependency('kept-files');
      });
    },

    // The files `names` were added, written or restored (`verb` says
    // which): the page saves them and says so once they are kept.
    keep: function (names, verb) {
      askForPersistence();
      names.forEach(function (name) { unconfirmed[name] = verb; });
      say('Saving ' + Object.keys(unconfirmed).filter(exists).join(', ') + ' in the browser\u2026');
      queue.ask(names);
      changed();
    },

    // The file `name` was deleted: the folder is saved without it.
    forget: function (name) {
      delete unconfirmed[name];
      queue.ask([name]);
      changed();
    },

    // How the file stands, for the Files list: '', 'saving' or 'not kept'.
    state: function (name) {
      if (!(name in unconfirmed)) return '';
      return trouble ? 'not kept' : 'saving';
    },

    onChange: function (listener) { listeners.push(listener); },
  };
})();
