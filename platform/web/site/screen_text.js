// The text that the program's screen shows, beside the canvas: a polite
// live region, which a screen reader reads a row of when it changes, and
// upright on a phone, where the screen's letters are small, a copy to read.
// The program tells it when it waits, not at each generation of a run.
'use strict';

var ScreenText = (function () {
  var region = document.createElement('div');
  region.id = 'screen-text';
  region.setAttribute('aria-live', 'polite');
  region.setAttribute('aria-label', "What the program's screen says");
  document.getElementById('stage').appendChild(region);

  // `text`: the rows, each ending with a line end. A row that stays as it
  // was keeps its element, and is not read again.
  function show(text) {
    var rows = text.split('\n');
    rows.pop();
    while (region.children.length > rows.length) region.lastChild.remove();
    rows.forEach(function (row, i) {
      var line = region.children[i] || region.appendChild(document.createElement('p'));
      if (line.textContent !== row) line.textContent = row;
    });
  }

  return {show: show};
})();
