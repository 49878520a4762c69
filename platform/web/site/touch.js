// The page on a touch screen: a row of the program's keys under the canvas,
// a tap on the canvas as a key or as the start of typing, and a text field
// for the soft keyboard whose typing reaches the program as keys.
'use strict';

(function () {
  var canvas = document.getElementById('screen');
  var stage = document.getElementById('stage');
  var controls = document.getElementById('controls');

  // The row's keys, named as the page's key events name them, with their
  // labels. The group says when the program asks for the key; the body's
  // data-key-wait says what it waits for, and the styles bring those keys
  // forward. A label of a key shown as a symbol names it for screen
  // readers. The Type button stands after the commands.
  var KEYS = [
    ['r', 'R', 'command'], ['f', 'F', 'command'], ['c', 'C', 'command'], ['s', 'S', 'command'],
    ['e', 'E', 'command'],
    ['1', '1', 'number'], ['2', '2', 'number'], ['3', '3', 'number'], ['4', '4', 'number'],
    ['5', '5', 'number'], ['6', '6', 'number'], ['7', '7', 'number'], ['8', '8', 'number'],
    ['9', '9', 'number'], ['0', '0', 'number'], ['-', '-', 'number', 'Minus'],
    ['Backspace', '\u232b', 'edit', 'Backspace'], ['Escape', 'Esc', 'edit', 'Escape'], [' ', 'Space', 'any'],
    ['Enter', 'Enter', 'edit'],
  ];

  // A key goes down exactly as the keyboard's key does: through the page's
  // own handling of key events.
  function press(key) {
    canvas.dispatchEvent(new KeyboardEvent('keydown', {key: key, bubbles: true, cancelable: true}));
  }

  // The field the soft keyboard types into. What it types is handed on at
  // once and the field emptied; while a word is composed (suggestions,
  // corrections), the field holds it, and each change is handed on as the
  // Backspaces and characters that turn the sent text into the new one.
  var field = document.createElement('textarea');
  field.id = 'typing';
  field.rows = 1;
  field.setAttribute('aria-label', 'Typing for the program');
  ['autocapitalize', 'autocomplete', 'autocorrect'].forEach(function (name) { field.setAttribute(name, 'off'); });
  field.spellcheck = false;
  field.setAttribute('enterkeyhint', 'enter');
  stage.appendChild(field);

  var sent = [];  // the characters of the field already handed on

  function handOn() {
    var now = Array.from(field.value), same = 0;
    while (same < sent.length && same < now.length && sent[same] === now[same]) same++;
    for (var n = sent.length; n > same; n--) press('Backspace');
    now.slice(same).forEach(function (c) { press(c === '\n' ? 'Enter' : c); });
    sent = now;
  }

  function empty() {
    field.value = '';
    sent = [];
  }

  // Soft keyboards send keydown "Unidentified" and the text in the input
  // event that follows; that key is no key of the program's.
  field.addEventListener('keydown', function (e) {
    if (e.key === 'Unidentified') e.stopPropagation();
  });
  field.addEventListener('input', function (e) {
    handOn();
    if (!e.isComposing) empty();
  });
  field.addEventListener('compositionend', empty);

  var row = document.createElement('div');
  row.id = 'key-row';
  row.setAttribute('role', 'group');
  row.setAttribute('aria-label', "The program's keys");
  var typeButton = document.createElement('button');
  typeButton.type = 'button';
  typeButton.id = 'type-text';
  typeButton.textContent = 'Type';
  typeButton.setAttribute('aria-pressed', 'false');
  KEYS.forEach(function (key) {
    var button = document.createElement('button');
    button.type = 'button';
    button.dataset.key = key[0];
    button.dataset.group = key[2];
    button.textContent = key[1];
    if (key[3]) button.setAttribute('aria-label', key[3]);
    row.appendChild(button);
  });
  row.insertBefore(typeButton, row.querySelector('[data-group="number"]'));
  stage.insertBefore(row, canvas.nextSibling);

  function typing() { return document.activeElement === field; }

  // A press on the row leaves the focus where it is, so that the soft
  // keyboard stays up while the row's keys are used.
  row.addEventListener('mousedown', function (e) { e.preventDefault(); });
  row.addEventListener('click', function (e) {
    var button = e.target.closest('button');
    if (button === typeButton) {
      if (typing()) field.blur();
      else field.focus();
    } else if (button) {
      press(button.dataset.key);
    }
  });
  field.addEventListener('focus', function () { typeButton.setAttribute('aria-pressed', 'true'); });
  field.addEventListener('blur', function () {
    typeButton.setAttribute('aria-pressed', 'false');
    empty();
  });

  // A tap on the canvas is Space at a wait for any key, and starts typing
  // at a line; a mouse's click stays what it was.
  var pointer = '';
  canvas.addEventListener('pointerdown', function (e) { pointer = e.pointerType; });
  canvas.addEventListener('click', function () {
    if (pointer !== 'touch' && pointer !== 'pen') return;
    var wait = document.body.dataset.keyWait;
    if (wait === 'key') press(' ');
    else if (wait) field.focus();
  });

  // The row is there on touch screens, and on any screen at the user's
  // word.
  var toggle = document.createElement('button');
  toggle.type = 'button';
  toggle.id = 'show-keys';
  toggle.textContent = 'On-screen keys';
  controls.insertBefore(toggle, document.getElementById('status'));

  function showRow(shown) {
    row.hidden = !shown;
    toggle.setAttribute('aria-pressed', String(shown));
  }
  toggle.addEventListener('click', function () {
    showRow(row.hidden);
    canvas.focus();
  });
  showRow(window.matchMedia('(pointer: coarse)').matches);
})();
