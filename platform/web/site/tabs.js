// The page's other tabs in this browser: each is told the name of a file
// this tab changed in the store, and tells this tab the files it changed,
// for each to take the file as the store now holds it.
'use strict';

var Tabs = (function () {
  var channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('mervo-files') : null;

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
