// Links that replay a run. A link is the page's address, '#', "v1." and
// then, in URL-safe base64 without padding, the raw deflate (the
// browser's "deflate-raw") of netstrings (LENGTH ":" BYTES ","): the script,
// in mervo-scripted's script language, then each file's name and bytes.
// mervo-scripted --link writes the same (platform/key_script/link.h).
//
// Opened with one, the page checks it whole before the program starts,
// keeps its files among the user's, and hands the script to the program,
// which types its keys as it waits for them (link_replay.cpp). Nothing of
// a link runs as code or reaches the page as HTML; a link the page cannot
// read is refused, said, and the program starts as usual.
'use strict';

var PageLink = (function () {
  var VERSION = 'v1';
  var LONGEST_LINK = 32 * 1024;             // characters, the address included
  var LARGEST_CONTENTS = 4 * 1024 * 1024;   // bytes, once unpacked
  var RENAMED = '-from-link';               // glider.rle is kept as glider-from-link.rle
  var BASE64 = /^[A-Za-z0-9_-]*$/;

  var statusLine = document.getElementById('link-status');
  var question = document.getElementById('link-question');
  var opened = null;  // {script, files} read from the link, until the program starts

  function say(text) {
    statusLine.textContent = text;
    statusLine.hidden = !text;
  }

  // Why a link cannot be read, in words for the user.
  function Refusal(why) { this.why = why; }

  function refuse(why) { throw new Refusal(why); }

  function utf8(bytes, what) {
    try {
      return new TextDecoder('utf-8', {fatal: true, ignoreBOM: true}).decode(bytes);
    } catch (notUtf8) {
      return refuse(what + ' is not UTF-8 text.');
    }
  }

  // A file's name as the kept folder can hold it.
  function checkName(name) {
    if (!name || name === '.' || name === '..' || name.indexOf('/') >= 0 || name.indexOf('\0') >= 0) {
      refuse('it names a file "' + name + '", which is not a plain file name.');
    }
  }

  function fromBase64(text) {
    if (!BASE64.test(text) || text.length % 4 === 1) refuse('its text is not URL-safe base64.');
    var binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
    var bytes = new Uint8Array(binary.length);
    for (var i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  function toBase64(bytes) {
    var binary = '';
    for (var i = 0; i < bytes.length; i++) binary += String.fromCharCode(bytes[i]);
    return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  }

  // The bytes of a stream, all of them; refused past `most`.
  function readAll(stream, most) {
    var reader = stream.getReader(), pieces = [], total = 0;
    function next() {
      return reader.read().then(function (piece) {
        if (piece.done) return pieces;
        total += piece.value.length;
        if (total > most) {
          reader.cancel();
          refuse('it unpacks to more than ' + most / (1024 * 1024) + ' MiB.');
        }
        pieces.push(piece.value);
        return next();
      });
    }
    return next().then(function () {
      var bytes = new Uint8Array(total), at = 0;
      pieces.forEach(function (piece) { bytes.set(piece, at); at += piece.length; });
      return bytes;
    });
  }

  function inflate(bytes) {
    var stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
    return readAll(stream, LARGEST_CONTENTS).catch(function (error) {
      if (error instanceof Refusal) throw error;
      refuse('its packed data is damaged.');
    });
  }

  function deflate(bytes) {
    return readAll(new Blob([bytes]).stream().pipeThrough(new CompressionStream('deflate-raw')), Infinity);
  }

  // The netstrings of `bytes`, each a Uint8Array.
  function unpack(bytes) {
    var fields = [], at = 0;
    while (at < bytes.length) {
      var colon = bytes.indexOf(58, at);  // ':'
      var digits = colon < 0 ? '' : String.fromCharCode.apply(null, bytes.subarray(at, colon));
      if (!/^(0|[1-9][0-9]{0,7})$/.test(digits)) refuse('its contents are not laid out as a link\'s are.');
      var end = colon + 1 + Number(digits);
      if (end >= bytes.length || bytes[end] !== 44) refuse('its contents are cut short.');  // ','
      fields.push(bytes.subarray(colon + 1, end));
      at = end + 1;
    }
    if (fields.length % 2 !== 1) refuse('its contents are not laid out as a link\'s are.');
    var files = [], names = {};
    for (var i = 1; i < fields.length; i += 2) {
      var name = utf8(fields[i], 'A file\'s name');
      checkName(name);
      if (names[name]) refuse('it holds two files named "' + name + '".');
      names[name] = true;
      files.push({name: name, bytes: fields[i + 1]});
    }
    return {script: utf8(fields[0], 'Its script'), files: files};
  }

  function pack(script, files) {
    var encoder = new TextEncoder(), parts = [];
    function add(bytes) {
      parts.push(encoder.encode(bytes.length + ':'), bytes, encoder.encode(','));
    }
    add(encoder.encode(script));
    files.forEach(function (file) {
      add(encoder.encode(file.name));
      add(file.bytes);
    });
    return new Blob(parts).arrayBuffer().then(function (buffer) { return new Uint8Array(buffer); });
  }

  // What a link after '#' holds: {script, files}, or a Refusal.
  function read(payload) {
    return Promise.resolve().then(function () {
      var dot = payload.indexOf('.');
      var version = dot < 0 ? '' : payload.slice(0, dot);
      if (version !== VERSION) {
        if (/^v[0-9]+$/.test(version)) {
          refuse('it was made for version ' + version.slice(1) + ' of the page\'s links, and this page reads ' +
                 'version ' + VERSION.slice(1) + '.');
        }
        refuse('it does not start with the version of its format.');
      }
      return inflate(fromBase64(payload.slice(dot + 1)));
    }).then(unpack);
  }

  function exists(name) { return FS.analyzePath(KeptFiles.path(name)).exists; }

  function sameBytes(name, bytes) {
    var kept = FS.readFile(KeptFiles.path(name));
    return kept.length === bytes.length && kept.every(function (b, i) { return b === bytes[i]; });
  }

  // The name a link's file is kept under: its own, unless the user has a
  // different file of that name, which is never written over; then
  // NAME-from-link.EXT, or NAME-from-link-2.EXT … A file already there with
  // the same bytes is the one kept.
  function keptName(file) {
    var dot = file.name.lastIndexOf('.');
    var stem = dot > 0 ? file.name.slice(0, dot) : file.name, extension = dot > 0 ? file.name.slice(dot) : '';
    for (var n = 1; ; n++) {
      var name = n === 1 ? file.name : stem + RENAMED + (n > 2 ? '-' + (n - 1) : '') + extension;
      if (!exists(name)) return {name: name, isNew: true};
      if (FS.isFile(FS.stat(KeptFiles.path(name)).mode) && sameBytes(name, file.bytes)) return {name: name};
    }
  }

  // The one place where a link's files join the user's: written into the
  // kept folder and saved there as an added file is.
  function keepFiles(files) {
    KeptFiles.add(files.map(function (file) { return {name: file.name, contents: file.bytes}; }));
  }

  // A shot or a recording among the script's commands ("{{" is a brace).
  function savesPictures(script) {
    return /\{(shot|record)[ }]/i.test(script.replace(/\{\{/g, ''));
  }

  // The link's files join the user's, before its run begins.
  function keep() {
    var renamed = '', fresh = [];
    try {
      opened.files.forEach(function (file) {
        var kept = keptName(file);
        if (kept.name !== file.name) renamed += file.name + '/' + kept.name + '\n';
        if (kept.isNew) fresh.push({name: kept.name, bytes: file.bytes});
      });
      keepFiles(fresh);
    } catch (error) {
      say('This link cannot be played: its files could not be kept (' + error + '). The program starts as usual.');
      return false;
    }
    Module.link.renamed = renamed;
    var names = renamed ? ' Files of yours keep their names; the link\'s are kept as ' +
                          renamed.trim().split('\n').map(function (line) {
                            return line.replace('/', ' \u2192 ');
                          }).join(', ') + '.' : '';
    say('Playing the link: the page types its keys as the program waits for them; a key of yours takes over.' +
        names);
    question.hidden = !savesPictures(opened.script);
    opened = null;
    return true;
  }

  function ask(answer) {
    Module.linkSavesWanted = answer;
    question.hidden = true;
    Module.pushInput({kind: 0});  // wakes the program to go on
    document.getElementById('screen').focus();
  }

  document.getElementById('link-save').addEventListener('click', function () { ask(true); });
  document.getElementById('link-no-save').addEventListener('click', function () { ask(false); });

  return {
    LONGEST_LINK: LONGEST_LINK,

    // The link for `script` and `files` ({name, bytes}): the page's address,
    // '#' and what follows it.
    make: function (script, files) {
      return pack(script, files).then(deflate).then(function (packed) {
        return location.origin + location.pathname + location.search + '#' + VERSION + '.' + toBase64(packed);
      });
    },

    // Before the program starts: the link the page was opened with is read
    // whole, and taken off the address, so that starting again starts as
    // usual.
    open: function () {
      var payload = location.hash.slice(1);
      if (!payload) return;
      var length = location.href.length;
      history.replaceState(null, '', location.pathname + location.search);
      Module.addRunDependency('link');
      (length > LONGEST_LINK ? Promise.reject(new Refusal('it is ' + length + ' characters long, more than the ' +
                                                          LONGEST_LINK + ' a link may be.'))
                             : read(payload)).then(function (link) {
        opened = link;
      }, function (error) {
        say('This link cannot be played: ' + (error instanceof Refusal ? error.why : String(error)) +
            ' The program starts as usual.');
      }).then(function () { Module.removeRunDependency('link'); });
    },

    // The program is about to start: it takes the link's script, and has
    // its files kept (keep()) once it finds the script sound.
    ready: function () {
      if (!opened) return;
      Module.link = {script: opened.script, renamed: ''};
      // How the run ended, or why it could not begin: the question of its
      // pictures is over too.
      Module.linkSaid = function (text) {
        question.hidden = true;
        say(text);
      };
      Module.keepLinkFiles = keep;
    },
  };
})();
