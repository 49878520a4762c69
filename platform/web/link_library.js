// The page's side of links and Share (site/link.js, site/share.js): the
// script of the link the page was opened with, what the page says of its
// run, and the keys the program was given.
mergeInto(LibraryManager.library, {
  // The parts as PageLinkPart in link_page.h numbers them.
  $linkPart: function(part) {
    var link = Module['link'];
    return link ? [link.script, link.renamed][part] : undefined;
  },

  page_link_part_length__deps: ['$linkPart'],
  page_link_part_length: function(part) {
    var text = linkPart(part);
    return typeof text === 'string' ? lengthBytesUTF8(text) : -1;
  },

  page_link_part_copy__deps: ['$linkPart'],
  page_link_part_copy: function(part, text, length) {
    stringToUTF8(linkPart(part), text, length + 1);
  },

  page_link_keep_files: function() {
    return Module['keepLinkFiles']() ? 1 : 0;
  },

  page_link_saves_wanted: function() {
    var wanted = Module['linkSavesWanted'];
    return wanted === true ? 1 : wanted === false ? 0 : -1;
  },

  page_link_said: function(text) {
    if (Module['linkSaid']) Module['linkSaid'](UTF8ToString(text));
  },

  page_key_typed: function(notation) {
    if (Module['keyTyped']) Module['keyTyped'](UTF8ToString(notation));
  },

  page_clock_read: function(seconds) {
    if (Module['clockRead']) Module['clockRead'](seconds);
  },
});
