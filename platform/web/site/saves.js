// The saves of the kept folder, one at a time. A save asked for while one
// runs waits, and all those asked for meanwhile are done by the next one:
// each save takes the whole folder. `sync(done)` saves it and calls
// done(error) once. The page hears how each save ends through report.kept()
// and report.failed(error), and through report.late() of one still running
// after `patience` milliseconds.
'use strict';

function SaveQueue(sync, patience, report) {
  var waiting = [];  // the names asked for that the next save takes
  var running = false;

  function start() {
    running = true;
    waiting = [];
    var timer = setTimeout(report.late, patience);
    sync(function (error) {
      clearTimeout(timer);
      running = false;
      if (error) report.failed(error);
      else report.kept();
      if (waiting.length) start();
    });
  }

  return {
    // Saves the folder for `names`, as soon as no other save runs.
    ask: function (names) {
      names.forEach(function (name) { if (waiting.indexOf(name) < 0) waiting.push(name); });
      if (!running) start();
    },
    // The names asked for since the last save began, which it may not hold.
    waiting: function () { return waiting.slice(); },
  };
}
