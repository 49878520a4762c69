// The page's side of the web backend: the canvas, the queue of inputs that
// the page's events fill, and the waits, which sleep through Asyncify.
mergeInto(LibraryManager.library, {
  $Page: {
    inputs: [],
    wakeOnInput: null,
    context: null,
    shownOnce: false,
    refreshAsked: false,
    refreshCame: false,

    // The page's events call this; a key wait wakes at once.
    push: function(input) {
      Page.inputs.push(input);
      var wake = Page.wakeOnInput;
      if (wake) {
        Page.wakeOnInput = null;
        wake();
      }
    },
  },

  page_open__deps: ['$Page'],
  page_open: function() {
    var canvas = document.getElementById('screen');
    if (!canvas) return 0;
    Page.context = canvas.getContext('2d');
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
    // Marked for the browser's performance tools: how long the page took
    // to show the program.
    if (!Page.shownOnce) {
      Page.shownOnce = true;
      performance.mark('mervo-first-frame');
    }
  },

  // A refresh is told by an animation frame, asked for only while the
  // program draws, so that a page waiting for a key asks for nothing.
  page_refreshed__deps: ['$Page'],
  page_refreshed: function() {
    var came = Page.refreshCame;
    Page.refreshCame = false;
    if (!Page.refreshAsked) {
      Page.refreshAsked = true;
      requestAnimationFrame(function() {
        Page.refreshAsked = false;
        Page.refreshCame = true;
      });
    }
    return came ? 1 : 0;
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

  // On the page's body, for its touch keys and their styles.
  page_set_key_wait: function(wait) {
    var name = UTF8ToString(wait);
    if (name) document.body.dataset.keyWait = name;
    else delete document.body.dataset.keyWait;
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
    stringToUTF8(input.text || '', out + 20, 64);
    return 1;
  },

  // Chromium's scheduler keeps short delays short; setTimeout stretches a
  // chain of them to 4 ms each, which would slow the pace down.
  page_wait_until__deps: ['$callUserCallback'],
  page_wait_until: function(until) {
    Asyncify.handleSleep(function(wakeUp) {
      var delay = Math.max(0, until - performance.now());
      var wake = function() { callUserCallback(wakeUp); };
      if (typeof scheduler === 'object' && scheduler.postTask) scheduler.postTask(wake, {delay: delay});
      else setTimeout(wake, delay);
    });
  },

  page_wait_frame__deps: ['$callUserCallback'],
  page_wait_frame: function() {
    Asyncify.handleSleep(function(wakeUp) {
      requestAnimationFrame(function() {
        callUserCallback(wakeUp);
      });
    });
  },

  page_wait_input__deps: ['$Page', '$callUserCallback'],
  page_wait_input: function(timeout) {
    Asyncify.handleSleep(function(wakeUp) {
      if (Page.inputs.length) return wakeUp();
      var timer = null;
      var wake = function() {
        if (timer !== null) clearTimeout(timer);
        Page.wakeOnInput = null;
        callUserCallback(wakeUp);
      };
      Page.wakeOnInput = wake;
      if (timeout >= 0) timer = setTimeout(wake, timeout);
    });
  },
});
