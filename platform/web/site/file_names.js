// The names the page can keep a given file under: one file's name in the
// kept folder itself, as a disk would take it back when the file is
// downloaded.
'use strict';

var LONGEST_NAME = 255;  // bytes in UTF-8, as on the disks files come from

// Why a file named `name` cannot be kept in the folder where
// isFolder(name) tells which names are its folders'; '' when it can.
function whyNameRefused(name, isFolder) {
  if (name === '') return 'it has no name';
  if (name.indexOf('/') >= 0) return 'a name with a / in it';
  if (new TextEncoder().encode(name).length > LONGEST_NAME) return 'a name longer than ' + LONGEST_NAME + ' bytes';
  if (name === '.' || name === '..' || isFolder(name)) return 'the name of a folder';
  return '';
}
