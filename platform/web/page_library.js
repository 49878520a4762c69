// The page's side of the web backend: the canvas, the queue of inputs that
// the page's events fill, and the waits, which sleep through Asyncify or,
// where the browser has it, JS Promise Integration.
mergeInto(LibraryManager.library, {
  $Page: {
    inputs: [],
    wakeOnInput: null,
    wakeOnRefresh: null,
    context: null,
    shownOnce: false,
    shownSinceRefresh: false,
    refreshAsked: false,

    // Wakes the program once if it sleeps in `waiting` (wakeOnInput or
    // wakeOnRefresh).
    wake: function(waiting) {
      var wake = Page[waiting];
      if (!wake) return;
      Page[waiting] = null;
      wake();
    },

    // The page's events call this; a key wait wakes at once.
    push: function(input) {
      Page.inputs.push(input);
      Page.wake('wakeOnInput');
    },

    // An animation frame is asked for only while frames are put on the
    // canvas or the program waits for one, so that a page waiting for a key
    // asks for nothing. A hidden page gets none: the program waits then.
    askRefresh: function() {
      if (Page.refreshAsked) return;
      Page.refreshAsked = true;
      requestAnimationFrame(function() {
        Page.refreshAsked = false;
        Page.shownSinceRefresh = false;
        Page.wake('wakeOnRefresh');
      });
    },

    wakeAtRefresh: function(wake) {
      Page.wakeOnRefresh = wake;
      Page.askRefresh();
    },

    // Sleeps until `start` calls the wake it is given: through Asyncify,
    // or, in the build for JS Promise Integration, on the promise that the
    // suspending import returns.
    sleep: function(start) {
#if ASYNCIFY
      Asyncify.handleSleep(function(wakeUp) {
        start(function() { callUserCallback(wakeUp); });
      });
#else
      return new Promise(function(resolve) { start(resolve); });
#endif
    },
  },

  page_open__deps: ['$Page'],
  page_open: function() {
    var canvas = document.getElementById('screen');
    if (!canvas) return 0;
    // Opaque, as every frame of the program is: the browser need not blend
    // it with the page behind it at each frame.
    Page.context = canvas.getContext('2d', {alpha: false});
    Module['pushInput'] = Page.push;
    if (Module['onOpen']) Module['onOpen']();
    return 1;
  },

  page_close__deps: ['$Page'],
  page_close: function() {
    Page.context = null;
  },

  page_present__deps: ['$Page'],
  page_present: function(rgba) {
    if (!Page.context) return;
    // The frame as it lies in the module's memory, with no copy of its own;
    // the canvas copies it in.
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, 640 * 480 * 4);
    Page.context.putImageData(new ImageData(pixels, 640, 480), 0, 0);
    Page.shownSinceRefresh = true;
    Page.askRefresh();
    // Marked for the browser's performance tools: how long the page took
    // to show the program.
    if (!Page.shownOnce) {
      Page.shownOnce = true;
      performance.mark('mervo-first-frame');
    }
  },

  page_refreshed__deps: ['$Page'],
  page_refreshed: function() {
    return Page.shownSinceRefresh ? 0 : 1;
  },

  page_set_title: function(title) {
    document.title = UTF8ToString(title);
  },

  page_toggle_full_screen: function() {
    Module['toggleFullScreen']();
  },

  page_save_screen: function(name) {
    Module['saveScreen'](UTF8ToString(name));
  },

  page_recording_started: function() {
    Module['recordingStarted']();
  },

  page_recording_ended: function(path) {
    Module['recordingEnded'](UTF8ToString(path));
  },

  // On the page's body, for its touch keys and their styles.
  page_set_key_wait: function(wait) {
    var name = UTF8ToString(wait);
    if (name) document.body.dataset.keyWait = name;
    else delete document.body.dataset.keyWait;
  },

  page_show_text: function(text) {
    if (Module['showText']) Module['showText'](UTF8ToString(text));
  },

  page_keep_files: function(path) {
    if (Module['keepFiles']) Module['keepFiles'](UTF8ToString(path));
  },

  page_next_input__deps: ['$Page'],
  page_next_input: function(out) {
    var input = Page.inputs.shift();
    if (!input) return 0;
    HEAP32[out >> 2] = input.kind;
    HEAP32[(out + 4) >> 2] = input.ctrl ? 1 : 0;
    HEAP32[(out + 8) >> 2] = input.alt ? 1 : 0;
    HEAP32[(out + 12) >> 2] = input.altgraph ? 1 : 0;
    HEAP32[(out + 16) >> 2] = input.repeat ? 1 : 0;
    HEAP32[(out + 20) >> 2] = input.shift ? 1 : 0;
    stringToUTF8(input.text || '', out + 24, 64);
    return 1;
  },

  page_wait_frame__deps: ['$Page', '$callUserCallback'],
  page_wait_frame: function() {
    return Page.sleep(Page.wakeAtRefresh);
  },

  // Lets the page paint and take in its events, then goes on at once: a
  // task of its own, which Chromium's scheduler runs without the 4 ms that
  // a chain of timers is stretched to. A hidden page gets no animation
  // frames, and the program waits for the next one.
  page_yield__deps: ['$Page', '$callUserCallback'],
  page_yield: function() {
    return Page.sleep(function(wake) {
      if (document.hidden) {
        Page.wakeAtRefresh(wake);
      } else if (typeof scheduler === 'object' && scheduler.postTask) {
        scheduler.postTask(wake);
      } else {
        var channel = new MessageChannel();
        channel.port1.onmessage = wake;
        channel.port2.postMessage(null);
      }
    });
  },

  page_wait_input__deps: ['$Page', '$callUserCallback'],
  page_wait_input: function(timeout) {
    return Page.sleep(function(wakeUp) {
      if (Page.inputs.length) return wakeUp();
      var timer = null;
      var wake = function() {
        if (timer !== null) clearTimeout(timer);
        Page.wakeOnInput = null;
        wakeUp();
      };
      Page.wakeOnInput = wake;
      if (timeout >= 0) timer = setTimeout(wake, timeout);
    });
  },
});
