// Share: the run so far as a link (link.js). The program tells the page
// each key it is given, as a script writes it, and the calendar second its
// random numbers were seeded with; the page notes each of the user's files
// that the program reads, as it first reads it, unless the run wrote it
// itself (the link's run writes it again): F)ile's and the editor's.
'use strict';

var PageShare = (function () {
  var O_ACCMODE = 3;           // the open flags that tell reading from writing
  var O_LARGEFILE = 0x8000;    // which the C library adds to each open of the program's

  var shareButton = document.getElementById('share');
  var panel = document.getElementById('share-panel');
  var linkField = document.getElementById('share-link');
  var copyButton = document.getElementById('share-copy');
  var said = document.getElementById('share-said');

  var keys = [];       // the keys given since the program started, as a script writes them
  var clock = null;    // the calendar second the program first read
  var read = {};       // name in the kept folder → its bytes when the program first read it
  var written = {};    // names in the kept folder that the program wrote

  function keyTyped(notation) {
    // A line of the script for each line typed, for the eye.
    keys.push(notation === '{Enter}' ? notation + '\n' : notation);
  }

  function clockRead(seconds) {
    if (clock === null) clock = seconds;
  }

  // The program's opens of files in the kept folder are noted; the page's
  // own (FS.readFile, FS.writeFile) are not, as they come without the C
  // library's O_LARGEFILE.
  function watchOpens() {
    var open = FS.open, prefix = KeptFiles.FOLDER + '/';
    FS.open = function (path, flags) {
      var stream = open.apply(this, arguments);
      if (typeof flags === 'number' && (flags & O_LARGEFILE) && stream.path.indexOf(prefix) === 0 && FS.isFile(stream.node.mode)) {
        var name = stream.path.slice(prefix.length);
        if ((flags & O_ACCMODE) !== 0) written[name] = true;
        else if (!(name in read) && !(name in written)) read[name] = FS.readFile(stream.path);
      }
      return stream;
    };
  }

  function show(text, link) {
    panel.hidden = false;
    said.textContent = text;
    linkField.value = link || '';
    linkField.hidden = copyButton.hidden = !link;
  }

  function share() {
    if (clock === null) return show('The program has not started yet: there is nothing to share.');
    var names = Object.keys(read).sort();
    var inFolders = names.filter(function (name) { return name.indexOf('/') >= 0; });
    if (inFolders.length) {
      return show('No link: a link carries only the files of your top folder, and the program read ' +
                  inFolders.join(', ') + '.');
    }
    var script = '{clock ' + clock + '}\n' + keys.join('');
    var files = names.map(function (name) { return {name: name, bytes: read[name]}; });
    PageLink.make(script, files).then(function (link) {
      if (link.length > PageLink.LONGEST_LINK) {
        return show('No link: it would be ' + link.length + ' characters long, more than the ' +
                    PageLink.LONGEST_LINK + ' that browsers and chat programs carry whole.');
      }
      var carried = files.length ? ', with ' + names.join(', ') : '';
      show('The link of this run, ' + link.length + ' characters long' + carried +
           ': opened, it plays the run again from the start.', link);
      linkField.select();
    }, function (error) {
      show('No link: the browser could not pack it (' + error + ').');
    });
  }

  function copy() {
    linkField.select();
    var done = function () { said.textContent = 'Copied the link, ' + linkField.value.length + ' characters.'; };
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(linkField.value).then(done, function () {
        said.textContent = 'The browser did not let the page copy: the link is selected, copy it with Ctrl+C.';
      });
    } else if (document.execCommand('copy')) {
      done();
    }
  }

  shareButton.addEventListener('click', share);
  copyButton.addEventListener('click', copy);

  return {
    keyTyped: keyTyped,
    clockRead: clockRead,
    // Before the program starts.
    ready: watchOpens,
  };
})();
