// The user's files in the browser's storage (IndexedDB), each its own
// record, under its name in the kept folder. Writing or deleting a file is
// one transaction on its record alone, so that two tabs of the page never
// write over each other's files. Every callback is called once, with the
// browser's error when it refused or ended the transaction.
'use strict';

var FileStore = (function () {
  var DATABASE = 'mervo-files';
  var FILES = 'files';  // name → {contents: Uint8Array}
  var connection = null;  // a promise of the open database

  function open() {
    if (connection) return connection;
    connection = new Promise(function (resolve, reject) {
      var request = indexedDB.open(DATABASE, 1);
      request.onupgradeneeded = function () { request.result.createObjectStore(FILES); };
      request.onsuccess = function () {
        var db = request.result;
        // Another version of the page asks for the database: it is let go,
        // and opened again when next needed.
        db.onversionchange = function () { db.close(); connection = null; };
        db.onclose = function () { connection = null; };
        resolve(db);
      };
      request.onerror = function (event) {
        event.preventDefault();
        reject(request.error);
      };
    });
    connection.catch(function () { connection = null; });
    return connection;
  }

  // Runs work(store, answer) in one transaction of `mode`; once it is over,
  // done(null, what work gave to answer), or done(error).
  function inTransaction(mode, work, done) {
    open().then(function (db) {
      var answer, transaction;
      try {
        // Strict: the browser confirms a write only once it is on the disk.
        transaction = db.transaction(FILES, mode, {durability: 'strict'});
        work(transaction.objectStore(FILES), function (value) { answer = value; });
      } catch (error) {
        if (transaction) transaction.onabort = null;
        connection = null;
        return done(error);
      }
      transaction.oncomplete = function () { done(null, answer); };
      transaction.onabort = function () {
        done(transaction.error || new DOMException('the browser ended the save', 'AbortError'));
      };
    }, done);
  }

  return {
    // Every file: done(error, {name: contents}).
    readAll: function (done) {
      inTransaction('readonly', function (store, answer) {
        var files = {};
        answer(files);
        store.openCursor().onsuccess = function (event) {
          var cursor = event.target.result;
          if (!cursor) return;
          files[cursor.key] = cursor.value.contents;
          cursor.continue();
        };
      }, done);
    },

    // One file: done(error, contents), contents null where there is none.
    read: function (name, done) {
      inTransaction('readonly', function (store, answer) {
        store.get(name).onsuccess = function (event) {
          answer(event.target.result ? event.target.result.contents : null);
        };
      }, done);
    },

    // Writes the file `name` whole, or deletes it where contents is null.
    write: function (name, contents, done) {
      inTransaction('readwrite', function (store) {
        if (contents) store.put({contents: contents}, name);
        else store.delete(name);
      }, done);
    },

    // Writes each of `files` ({name: contents}) that the store does not
    // hold yet, all in one transaction.
    addMissing: function (files, done) {
      inTransaction('readwrite', function (store) {
        Object.keys(files).forEach(function (name) {
          store.count(name).onsuccess = function (event) {
            if (!event.target.result) store.put({contents: files[name]}, name);
          };
        });
      }, done);
    },
  };
})();
