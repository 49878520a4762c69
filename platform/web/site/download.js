// Downloads: a blob, or a file of the program's, handed to the browser.
'use strict';

// Hands `blob` to the browser as a download named `name`.
function offerDownload(blob, name) {
  var link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
}

// Hands the program's file at `path` to the browser, under its own name.
function offerFile(path) {
  offerDownload(new Blob([FS.readFile(path)]), path.split('/').pop());
}
