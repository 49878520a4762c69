// The loader of the build for JS Promise Integration, run before the
// script's own code. The imports that sleep return promises, wrapped as
// suspending: the wasm waits on them with its stack as it is. main runs as
// a promising export, and the program has ended when its promise settles.
Module['instantiateWasm'] = function(imports, receiveInstance) {
  var env = imports['env'];
  SLEEPING_IMPORTS.forEach(function(name) {
    env[name] = new WebAssembly.Suspending(env[name]);
  });
  var response = fetch(wasmBinaryFile, {credentials: 'same-origin'});
  WebAssembly.instantiateStreaming(response, imports).then(function(result) {
    var exports = Object.assign({}, result.instance.exports);
    var main = WebAssembly.promising(exports['main']);
    exports['main'] = function(argc, argv) {
      main(argc, argv).then(function(status) {
        callUserCallback(function() { exit(status); });
      }, function(reason) {
        // exit() in the program ends it by throwing; anything else failed.
        if (!(reason instanceof ExitStatus)) abort(reason);
      });
      // The program goes on at its first sleep; it has not ended.
      throw 'unwind';
    };
    receiveInstance({exports: exports}, result.module);
  }, abort);
  return {};
};
