// The kept folder as earlier versions of the page kept it: emscripten's
// IDBFS database, named after the folder, with a record for each path in
// it (a file's with its contents). Its files are moved into the FileStore
// once, where a file of the same name already there wins, and the old
// database is deleted.
'use strict';

// Moves the old store of `folder`'s files, if there is one; then
// done(error, names moved), error the browser's when the move failed (the
// old store is left as it was, for the next visit to try again).
function moveOldStore(folder, done) {
  var request;
  try {
    request = indexedDB.open(folder);
  } catch (refused) {
    return done(null, []);
  }
  // There is no old store: none is made.
  request.onupgradeneeded = function () { request.transaction.abort(); };
  request.onerror = function (event) {
    event.preventDefault();
    done(null, []);
  };
  request.onsuccess = function () {
    var db = request.result;
    if (!db.objectStoreNames.contains('FILE_DATA')) {
      db.close();
      return done(null, []);
    }
    var files = {}, prefix = folder + '/';
    var reading = db.transaction('FILE_DATA');
    reading.objectStore('FILE_DATA').openCursor().onsuccess = function (event) {
      var cursor = event.target.result;
      if (!cursor) return;
      var path = String(cursor.key);
      if (cursor.value && cursor.value.contents && path.indexOf(prefix) === 0) {
        files[path.slice(prefix.length)] = cursor.value.contents;
      }
      cursor.continue();
    };
    reading.onabort = function () {
      db.close();
      done(reading.error, []);
    };
    reading.oncomplete = function () {
      db.close();
      FileStore.addMissing(files, function (error) {
        if (!error) indexedDB.deleteDatabase(folder);
        done(error, error ? [] : Object.keys(files));
      });
    };
  };
}
