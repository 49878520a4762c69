// The page around the program: it loads the WebAssembly module, scales the
// canvas, hands the page's keys and controls to the program, gives it the
// files (files.js) and says when the program has ended.
'use strict';

(function () {
  // What the page hands the program, as PageInputKind in page.h numbers it.
  var PageInputKind = {KEY_DOWN: 1, SLOWER: 2, FASTER: 3, SAVE_SCREEN: 4, RECORD: 5};

  var canvas = document.getElementById('screen');
  var stage = document.getElementById('stage');
  var waitingInputs = [];

  // The notice takes the canvas's place, which the canvas keeps, and
  // covers nothing else: the key row and the controls stay free.
  function placeNotices() {
    var place = canvas.getBoundingClientRect(), within = stage.getBoundingClientRect();
    document.querySelectorAll('#stage > .notice').forEach(function (notice) {
      notice.style.left = (place.left - within.left) + 'px';
      notice.style.top = (place.top - within.top) + 'px';
      notice.style.width = place.width + 'px';
      notice.style.height = place.height + 'px';
    });
  }

  function showNotice(id, text) {
    canvas.style.visibility = 'hidden';
    var notice = document.getElementById(id);
    if (text) notice.textContent = text;
    notice.hidden = false;
    placeNotices();
  }

  if (typeof WebAssembly !== 'object') {
    showNotice('no-program', 'This browser cannot run WebAssembly, which the program needs. ' +
                             'A current Firefox, Chrome, Edge or Safari runs it.');
    return;
  }

  // Where only one device pixel per screen pixel fits on a touch screen (a
  // phone held upright), the screen fills the page's width instead, its
  // pixels as near as the display's allow; the Whole steps control keeps it
  // at whole steps there.
  var wholeStepsButton = document.getElementById('whole-steps');
  var WHOLE_STEPS = 'mervo-whole-steps';
  var wholeStepsChosen = false;
  try {
    wholeStepsChosen = localStorage.getItem(WHOLE_STEPS) === 'yes';
  } catch (e) {
    // No storage for the page: the choice lasts as long as the page.
  }
  var touchScreen = window.matchMedia('(pointer: coarse)').matches;

  wholeStepsButton.addEventListener('click', function () {
    wholeStepsChosen = !wholeStepsChosen;
    try {
      localStorage.setItem(WHOLE_STEPS, wholeStepsChosen ? 'yes' : 'no');
    } catch (e) {
      // As above.
    }
    fitCanvas();
    canvas.focus();
  });

  // The largest whole number of device pixels per screen pixel that fits,
  // or the width that fits (above).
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
    var fillable = scale === 1 && touchScreen;
    wholeStepsButton.hidden = !fillable;
    wholeStepsButton.setAttribute('aria-pressed', String(wholeStepsChosen));
    var shown = 640 * scale;  // in device pixels
    if (fillable && !wholeStepsChosen) shown = Math.floor(Math.min(width, height * 4 / 3) * ratio);
    canvas.style.width = (shown / ratio) + 'px';
    canvas.style.height = (shown * 3 / 4 / ratio) + 'px';
    placeNotices();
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

  // The canvas as a PNG download, under the name the program gives it.
  function saveScreen(name) {
    canvas.toBlob(function (blob) { offerDownload(blob, name); }, 'image/png');
    canvas.focus();
  }

  // The program records what it shows until asked again; then the page
  // hands the GIF over as a download.
  var recordButton = document.getElementById('record');

  function toggleRecording() { push({kind: PageInputKind.RECORD}); canvas.focus(); }

  function sizeOf(bytes) {
    if (bytes < 1024) return bytes + ' bytes';
    if (bytes < 1024 * 1024) return Math.round(bytes / 1024) + ' KB';
    return (bytes / (1024 * 1024)).toFixed(1) + ' MB';
  }

  function recordingEnded(path) {
    recordButton.textContent = 'Record';
    if (!path) return KeptFiles.say('The recording could not be saved.');
    var gif = FS.readFile(path);
    FS.unlink(path);
    var name = path.split('/').pop();
    offerDownload(new Blob([gif], {type: 'image/gif'}), name);
    KeptFiles.say('Saved ' + name + ', ' + sizeOf(gif.length) + '.');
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
    push({kind: PageInputKind.KEY_DOWN, text: e.key, ctrl: e.ctrlKey, alt: e.altKey, shift: e.shiftKey,
          altgraph: e.getModifierState && e.getModifierState('AltGraph'), repeat: e.repeat});
  });

  document.getElementById('full-screen').addEventListener('click', toggleFullScreen);
  document.getElementById('save-screen').addEventListener('click', askToSaveScreen);
  recordButton.addEventListener('click', toggleRecording);
  document.getElementById('slower').addEventListener('click', slower);
  document.getElementById('faster').addEventListener('click', faster);
  document.getElementById('restart').addEventListener('click', function () { location.reload(); });

  var Module = window.Module = {
    // The kept folder is read back, and a link read, before the program
    // starts.
    preRun: [KeptFiles.mount, PageLink.open],
    onRuntimeInitialized: function () {
      FilesList.ready();
      PageLink.ready();
      PageShare.ready();
      PageApp.loaded();
    },
    // The program wrote a file (C)reate's editor did).
    keepFiles: FilesList.written,
    showText: ScreenText.show,
    toggleFullScreen: toggleFullScreen,
    saveScreen: saveScreen,
    recordingStarted: function () {
      recordButton.textContent = 'Stop';
      KeptFiles.say('Recording: Stop or Ctrl+Shift+F5 ends it.');
    },
    recordingEnded: recordingEnded,
    keyTyped: PageShare.keyTyped,
    clockRead: PageShare.clockRead,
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
      if (typeof Asyncify === 'object' && Asyncify.currData) throw toThrow;
      document.body.dataset.state = 'ended';
      document.body.dataset.exitStatus = String(status);
      showNotice('ended');
      ScreenText.show('The program has ended.\n');
      document.getElementById('restart').focus();
      throw toThrow;
    },
    onAbort: function (what) {
      document.body.dataset.state = 'failed';
      showNotice('no-program', 'The program stopped: ' + what);
    },
  };

  // Where the browser can suspend WebAssembly on a promise (JS Promise
  // Integration), the build without Asyncify, smaller and faster; else the
  // build with it.
  var jspi = typeof WebAssembly.Suspending === 'function' && typeof WebAssembly.promising === 'function';
  document.body.dataset.build = jspi ? 'jspi' : 'asyncify';
  var program = jspi ? 'mervo-jspi.js' : 'mervo.js';
  var script = document.createElement('script');
  script.src = program;
  script.onerror = function () { showNotice('no-program', 'The program (' + program + ') could not be loaded.'); };
  document.body.appendChild(script);
})();
