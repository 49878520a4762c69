// The Files list: the user's own files, kept in the browser, and the
// samples that come with the page, read-only, under their own heading.
// Both can be downloaded; the user's can be deleted, and each deletion
// undone for a few seconds. Files come in by picking or dropping them, and
// from C)reate's editor.
'use strict';

var FilesList = (function () {
  var SAMPLES = '/samples';  // the page's samples, in patterns/ below it; F)ile finds them there
  var UNDO_TIME = 10000;     // milliseconds in which a deletion can be undone

  var canvas = document.getElementById('screen');
  var fileList = document.getElementById('files');
  var downloadButton = document.getElementById('download-file');
  var deleteButton = document.getElementById('delete-file');
  var deletedLines = document.getElementById('deleted');
  var ready = false;
  var endUndo = {};  // name → what ends the Undo offered for the file, deleted lately
  var sampleNames = [];  // the samples' names, read once: the samples never change

  // Each option's value is the file's name as the program opens it from
  // the kept folder, its current folder: a sample's is absolute.
  var GROUPS = [
    {heading: 'Your files', value: '', names: function () { return filesBelow(KeptFiles.FOLDER); }},
    {heading: 'Samples (read-only)', value: SAMPLES + '/', names: function () { return sampleNames; }},
  ];

  // The names of the files below `folder`, relative to it, sorted.
  // `visit`, if given, is told each entry's path and whether it is a
  // folder, a folder after what is inside it.
  function filesBelow(folder, visit) {
    var names = [];
    (function walk(dir, prefix) {
      FS.readdir(dir).forEach(function (entry) {
        if (entry === '.' || entry === '..') return;
        var path = dir + '/' + entry, mode = FS.stat(path).mode;
        if (FS.isDir(mode)) walk(path, prefix + entry + '/');
        else if (FS.isFile(mode)) names.push(prefix + entry);
        if (visit) visit(path, FS.isDir(mode));
      });
    })(folder, '');
    return names.sort();
  }

  // The samples' names, for the list; on the way the samples are made
  // read-only, so that they cannot be written over or added to, as in a
  // system folder.
  function readSamples() {
    sampleNames = filesBelow(SAMPLES, function (path, isDir) {
      FS.chmod(path, isDir ? 365 : 292);  // 0555 : 0444
    });
    FS.chmod(SAMPLES, 365);
  }

  // The chosen file's path, and its name in the kept folder (null for a
  // sample).
  function chosenFile() {
    var value = fileList.value;
    if (!value) return null;
    var sample = value.charAt(0) === '/';
    return {path: sample ? value : KeptFiles.path(value), keptName: sample ? null : value};
  }

  function listFiles() {
    if (!ready) return;
    var chosen = fileList.value;
    fileList.textContent = '';
    GROUPS.forEach(function (group) {
      var heading = document.createElement('optgroup');
      heading.label = group.heading;
      group.names().forEach(function (name) {
        var option = document.createElement('option');
        var state = group.value ? '' : KeptFiles.state(name);
        option.value = group.value + name;
        option.textContent = name + (state ? ' (' + state + ')' : '');
        heading.appendChild(option);
      });
      fileList.appendChild(heading);
    });
    fileList.value = chosen;
    if (!fileList.value && fileList.options.length) fileList.selectedIndex = 0;
    updateButtons();
  }

  // Download takes any file, Delete only the user's own.
  function updateButtons() {
    var choice = chosenFile();
    downloadButton.disabled = !choice;
    deleteButton.disabled = !choice || !choice.keptName;
  }

  function downloadChosen() {
    var choice = chosenFile();
    if (choice) offerFile(choice.path);
    canvas.focus();
  }

  // Each deleted file can be put back for UNDO_TIME from its own deletion.
  function offerUndo(name, contents) {
    if (endUndo[name]) endUndo[name]();
    var line = document.createElement('p');
    var button = document.createElement('button');
    button.type = 'button';
    button.textContent = 'Undo';
    line.append('Deleted ' + name + ' \u2014 ', button);
    var timer = setTimeout(end, UNDO_TIME);
    function end() {
      clearTimeout(timer);
      delete endUndo[name];
      line.remove();
      deletedLines.hidden = !deletedLines.childElementCount;
    }
    button.addEventListener('click', function () {
      end();
      if (!KeptFiles.restore(name, contents)) KeptFiles.say('Not restored: a file named ' + name + ' is there now.');
      canvas.focus();
    });
    endUndo[name] = end;
    deletedLines.appendChild(line);
    deletedLines.hidden = false;
  }

  function deleteChosen() {
    var choice = chosenFile();
    if (!choice || !choice.keptName) return;
    offerUndo(choice.keptName, KeptFiles.remove(choice.keptName));
    canvas.focus();
  }

  function addFiles(files) {
    if (!ready) return KeptFiles.say('The program is still loading; add the file again in a moment.');
    // Read all before any is added, so that the page says them together.
    var unread = [];
    Promise.all(Array.prototype.map.call(files, function (file) {
      return file.arrayBuffer().then(function (content) {
        return {name: file.name, contents: new Uint8Array(content)};
      }, function (error) {
        unread.push(file.name + ' (' + error + ')');
      });
    })).then(function (read) {
      KeptFiles.add(read.filter(Boolean));
      if (unread.length) KeptFiles.say('Cannot read ' + unread.join(', ') + '.');
    });
    canvas.focus();
  }

  var picker = document.getElementById('add-file');
  picker.addEventListener('change', function () {
    addFiles(picker.files);
    picker.value = '';
  });
  document.addEventListener('dragover', function (e) {
    e.preventDefault();
    document.body.classList.add('dropping');
  });
  document.addEventListener('dragleave', function () { document.body.classList.remove('dropping'); });
  document.addEventListener('drop', function (e) {
    e.preventDefault();
    document.body.classList.remove('dropping');
    if (e.dataTransfer && e.dataTransfer.files.length) addFiles(e.dataTransfer.files);
  });
  fileList.addEventListener('change', updateButtons);
  downloadButton.addEventListener('click', downloadChosen);
  deleteButton.addEventListener('click', deleteChosen);
  KeptFiles.onChange(listFiles);

  return {
    // The program is about to start: it runs in the kept folder, which has
    // a patterns/ of its own for the user's patterns.
    ready: function () {
      readSamples();
      if (!FS.analyzePath(KeptFiles.path('patterns')).exists) FS.mkdir(KeptFiles.path('patterns'));
      FS.chdir(KeptFiles.FOLDER);
      ready = true;
      listFiles();
    },

    // The program wrote the file at `path` (C)reate's editor did).
    written: function (path) {
      var prefix = KeptFiles.FOLDER + '/';
      if (path.indexOf(prefix) !== 0) {
        return KeptFiles.say(path + ' is outside the kept folder: it is gone when the page is closed.');
      }
      KeptFiles.written(path.slice(prefix.length));
    },
  };
})();
