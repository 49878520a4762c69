// The page around the program: it loads the WebAssembly module, scales the
// canvas, hands the page's keys and controls to the program, keeps the
// user's pattern files and says when the program has ended.
'use strict';

(function () {
  var FOLDER = '/mervo';             // the program's current folder, kept in the browser
  var SAMPLES = '/samples/patterns'; // the sample patterns that come with the page
  // What the page hands the program, as PageInputKind in page.h numbers it.
  var PageInputKind = {KEY_DOWN: 1, SLOWER: 2, FASTER: 3, SAVE_SCREEN: 4};

  var canvas = document.getElementById('screen');
  var stage = document.getElementById('stage');
  var statusLine = document.getElementById('status');
  var waitingInputs = [];
  var filesReady = false;

  function say(text) { statusLine.textContent = text; }

  function showNotice(id, text) {
    canvas.hidden = true;
    var notice = document.getElementById(id);
    if (text) notice.textContent = text;
    notice.hidden = false;
  }

  if (typeof WebAssembly !== 'object') {
    showNotice('no-program', 'This browser cannot run WebAssembly, which the program needs. ' +
                             'A current Firefox, Chrome, Edge or Safari runs it.');
    return;
  }

  // The largest whole number of device pixels per screen pixel that fits.
  function fitCanvas() {
    var ratio = window.devicePixelRatio || 1;
    var width, height;
    if (document.fullscreenElement === stage) {
      width = window.innerWidth;
      height = window.innerHeight;
    } else if (getComputedStyle(document.body).flexDirection === 'column') {
      // Alone across the page, the controls below it: the page's own size,
      // which no content wider than the screen can stretch.
      width = document.documentElement.clientWidth;
      height = document.documentElement.clientHeight;
    } else {
      width = window.innerWidth - 16 * 18;
      height = window.innerHeight - 8;
      if (width < 640) width = window.innerWidth;
    }
    var scale = Math.max(1, Math.floor(Math.min(width * ratio / 640, height * ratio / 480)));
    canvas.style.width = (640 * scale / ratio) + 'px';
    canvas.style.height = (480 * scale / ratio) + 'px';
  }
  window.addEventListener('resize', fitCanvas);
  document.addEventListener('fullscreenchange', fitCanvas);
  fitCanvas();

  function push(input) {
    if (Module.pushInput) Module.pushInput(input);
    else waitingInputs.push(input);
  }

  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (stage.requestFullscreen) stage.requestFullscreen();
    canvas.focus();
  }

  function offerDownload(blob, name) {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
  }

  // The canvas as a PNG download, under the name the program gives it.
  function saveScreen(name) {
    canvas.toBlob(function (blob) { offerDownload(blob, name); }, 'image/png');
    canvas.focus();
  }

  function slower() { push({kind: PageInputKind.SLOWER}); canvas.focus(); }
  function faster() { push({kind: PageInputKind.FASTER}); canvas.focus(); }
  function askToSaveScreen() { push({kind: PageInputKind.SAVE_SCREEN}); }

  var MODIFIERS = ['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'CapsLock', 'NumLock', 'ScrollLock', 'OS'];

  // Every key goes to the program, which tells the window's own keys
  // (Alt+Enter, Ctrl+F5 …) from its keys.
  document.addEventListener('keydown', function (e) {
    if (e.target && e.target.tagName === 'INPUT') return;
    if (e.metaKey || e.isComposing || MODIFIERS.indexOf(e.key) >= 0) return;
    e.preventDefault();
    push({kind: PageInputKind.KEY_DOWN, text: e.key, ctrl: e.ctrlKey, alt: e.altKey,
          altgraph: e.getModifierState && e.getModifierState('AltGraph'), repeat: e.repeat});
  });

  document.getElementById('full-screen').addEventListener('click', toggleFullScreen);
  document.getElementById('save-screen').addEventListener('click', askToSaveScreen);
  document.getElementById('slower').addEventListener('click', slower);
  document.getElementById('faster').addEventListener('click', faster);
  document.getElementById('restart').addEventListener('click', function () { location.reload(); });

  // The user's files go into the current folder under their names, and
  // the folder is saved in the browser.
  function keepFolder() {
    FS.syncfs(false, function (error) {
      if (error) say('The browser did not keep the files: ' + error);
    });
  }

  // The files of the current folder, for the user to download or delete:
  // the ones they added and the ones the program's editor wrote.
  var fileList = document.getElementById('files');

  function listFiles() {
    var chosen = fileList.value;
    fileList.textContent = '';
    FS.readdir(FOLDER).filter(function (name) {
      return FS.isFile(FS.stat(FOLDER + '/' + name).mode);
    }).sort().forEach(function (name) {
      var option = document.createElement('option');
      option.value = option.textContent = name;
      fileList.appendChild(option);
    });
    if (chosen) fileList.value = chosen;
    if (!fileList.value && fileList.options.length) fileList.selectedIndex = 0;
    document.getElementById('download-file').disabled = !fileList.value;
    document.getElementById('delete-file').disabled = !fileList.value;
  }

  document.getElementById('download-file').addEventListener('click', function () {
    var name = fileList.value;
    if (name) offerDownload(new Blob([FS.readFile(FOLDER + '/' + name)]), name);
    canvas.focus();
  });
  document.getElementById('delete-file').addEventListener('click', function () {
    var name = fileList.value;
    if (!name) return;
    FS.unlink(FOLDER + '/' + name);
    keepFolder();
    listFiles();
    say('Deleted ' + name + '.');
    canvas.focus();
  });

  function addFiles(files) {
    if (!filesReady) return say('The program is still loading; add the file again in a moment.');
    var left = files.length, added = [];
    Array.prototype.forEach.call(files, function (file) {
      file.arrayBuffer().then(function (content) {
        FS.writeFile(FOLDER + '/' + file.name, new Uint8Array(content));
        added.push(file.name);
      }).catch(function (error) {
        say('Cannot read ' + file.name + ': ' + error);
      }).then(function () {
        if (--left > 0) return;
        keepFolder();
        listFiles();
        if (added.length) say('Added ' + added.join(', ') + ': F)ile loads it by name.');
      });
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

  function copySamples(from, to) {
    try { FS.mkdir(to); } catch (exists) { /* kept from an earlier visit */ }
    FS.readdir(from).forEach(function (name) {
      if (name !== '.' && name !== '..') FS.writeFile(to + '/' + name, FS.readFile(from + '/' + name));
    });
  }

  var Module = window.Module = {
    // The kept folder is read back before the program starts.
    preRun: [function () {
      FS.mkdir(FOLDER);
      FS.mount(FS.filesystems.IDBFS, {}, FOLDER);
      Module.addRunDependency('kept-files');
      FS.syncfs(true, function (error) {
        if (error) say('The browser gave no kept files back: ' + error);
        Module.removeRunDependency('kept-files');
      });
    }],
    onRuntimeInitialized: function () {
      copySamples(SAMPLES, FOLDER + '/patterns');
      FS.chdir(FOLDER);
      filesReady = true;
      listFiles();
    },
    // The program wrote a file (C)reate's editor did).
    keepFiles: function () {
      keepFolder();
      listFiles();
    },
    toggleFullScreen: toggleFullScreen,
    saveScreen: saveScreen,
    onOpen: function () {
      waitingInputs.forEach(function (input) { Module.pushInput(input); });
      waitingInputs = [];
      canvas.focus();
      document.body.dataset.state = 'running';
    },
    // exit(): the program is over; the page offers to start it again.
    // main() also comes back here each time it first sleeps, which ends
    // nothing: its stack waits, put aside, to be taken up again.
    quit: function (status, toThrow) {
      if (Asyncify.currData) throw toThrow;
      document.body.dataset.state = 'ended';
      document.body.dataset.exitStatus = String(status);
      showNotice('ended');
      document.getElementById('restart').focus();
      throw toThrow;
    },
    onAbort: function (what) {
      document.body.dataset.state = 'failed';
      showNotice('no-program', 'The program stopped: ' + what);
    },
  };

  var script = document.createElement('script');
  script.src = 'mervo.js';
  script.onerror = function () { showNotice('no-program', 'The program (mervo.js) could not be loaded.'); };
  document.body.appendChild(script);
})();
