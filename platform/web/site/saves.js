// The page's work on its stored files, one job at a time, in the order
// asked for: a file's save asked before another tab's change of it was
// taken is in the store before that change is read. A job asked for again
// while the same job still waits to start is not asked twice: it reads
// what it saves when it starts, and so saves the later change too.
// run(done) does the job and calls done() once it is over.
'use strict';

function SaveQueue() {
  var jobs = [];  // {key, run}; the first is running
  var running = false;

  function next() {
    if (running || !jobs.length) return;
    running = true;
    jobs[0].run(function () {
      jobs.shift();
      running = false;
      next();
    });
  }

  return {
    // Runs `run` after the jobs asked for before it, unless a job of `key`
    // waits to start already.
    ask: function (key, run) {
      var waiting = jobs.some(function (job, i) { return job.key === key && (i > 0 || !running); });
      if (waiting) return;
      jobs.push({key: key, run: run});
      next();
    },
  };
}
