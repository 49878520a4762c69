// The page as an app: the service worker (service_worker.js) keeps this
// build of the site for use with no network. The page hands it over only
// once the page has loaded every file of its own, so that a new build can
// take over without the page mixing two builds' files; the page then
// reloads into it, or says it is there when the program is already in use.
'use strict';

var PageApp = (function () {
  var workers = navigator.serviceWorker;
  // A worker with a build of its own already serves this page: a new one
  // replaces it.
  var hadBuild = Boolean(workers && workers.controller);
  var used = false;

  function takeWhenInstalled(worker) {
    if (!worker) return;
    if (worker.state === 'installed') return worker.postMessage('take-build');
    worker.addEventListener('statechange', function () {
      if (worker.state === 'installed') worker.postMessage('take-build');
    });
  }

  function newBuildTaken() {
    if (!hadBuild) return;  // the first build kept is this page's own
    if (!used) return location.reload();
    KeptFiles.say('A new version of the page is kept: it starts when the page is next opened.');
  }

  // Service workers need a secure page: HTTPS, or this machine's own.
  function loaded() {
    if (!workers || !window.isSecureContext) return;
    ['keydown', 'pointerdown'].forEach(function (type) {
      document.addEventListener(type, function () { used = true; }, true);
    });
    workers.addEventListener('controllerchange', newBuildTaken);
    workers.register('service_worker.js').then(function (registration) {
      takeWhenInstalled(registration.waiting || registration.installing);
      registration.addEventListener('updatefound', function () { takeWhenInstalled(registration.installing); });
      // Browsers look for a new build at a visit; not all of them at once.
      registration.update().catch(function () {
        // No network, or the new build is not whole yet: the kept one runs.
      });
    }, function () {
      // Not kept (the browser refuses, or its storage is off): the page
      // works as a page.
    });
  }

  return {loaded: loaded};
})();
