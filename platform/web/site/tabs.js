// The page's other tabs in this browser: each is told the name of a file
// this tab changed in the store, and tells this tab the files it changed,
// for each to take the file as the store now holds it.
'use strict';

var Tabs = (function () {
  // None where the browser has no channels, or refuses the page one, as
  // Firefox does when it refuses the page its storage: then no tab is told.
  var channel = null;
  try {
    if (typeof BroadcastChannel === 'function') channel = new BroadcastChannel('mervo-files');
  } catch (refused) {
    channel = null;
  }

  return {
    tell: function (name) {
      if (channel) channel.postMessage({changed: name});
    },

    // take(name) is called for each file another tab changed.
    listen: function (take) {
      if (!channel) return;
      channel.onmessage = function (event) {
        if (event.data && typeof event.data.changed === 'string') take(event.data.changed);
      };
    },
  };
})();
