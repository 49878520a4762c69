// The box that says which files the browser has not kept, and why, with
// a download of each: a save the browser refused, or has not confirmed
// after the page's patience.
'use strict';

var NotKept = (function () {
  var box = document.getElementById('not-kept');
  var text = document.getElementById('not-kept-text');
  var downloads = document.getElementById('not-kept-downloads');

  function either(names, one, several) { return names.length === 1 ? one : several; }

  return {
    // Why a save failed, in words. The browser's own errors are
    // DOMExceptions; where the browser has no storage for the page at
    // all, the error may be of another kind.
    reason: function (error) {
      if (!(error instanceof DOMException)) return 'it refuses the page its storage';
      if (error.name === 'QuotaExceededError') return 'it has no room left';
      return error.message || error.name;
    },

    // Shows the files of `troubles` ({name: {late: true} or {error: …}}),
    // late after `patience` milliseconds; hides the box when there are none.
    show: function (troubles, patience, pathOf) {
      var names = Object.keys(troubles);
      box.hidden = !names.length;
      if (!names.length) return;
      var reasons = [], namesOf = {};
      names.forEach(function (name) {
        var trouble = troubles[name];
        var why = trouble.late ? '' : NotKept.reason(trouble.error);
        if (!namesOf[why]) {
          namesOf[why] = [];
          reasons.push(why);
        }
        namesOf[why].push(name);
      });
      text.textContent = reasons.map(function (why) {
        var list = namesOf[why].join(', ');
        return why ? 'Not kept: the browser did not save ' + list + ' (' + why + ').'
                   : 'Not kept yet: the browser has not confirmed the save of ' + list + ' after ' +
                     patience / 1000 + ' seconds.';
      }).join(' ') + ' Until it does, ' + either(names, 'it is', 'they are') + ' only in this page: download ' +
        either(names, 'it', 'them') + ' to keep a copy.';
      downloads.textContent = '';
      names.forEach(function (name) {
        var button = document.createElement('button');
        button.type = 'button';
        button.textContent = 'Download ' + name;
        button.addEventListener('click', function () { offerFile(pathOf(name)); });
        downloads.appendChild(button);
      });
    },
  };
})();
