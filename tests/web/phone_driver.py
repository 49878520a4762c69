"""The page in a browser's phone emulation, worked as on a phone: taps on
the screen and on the key row, and the soft keyboard's typing, which comes
as keydown "Unidentified" and the text in an input event (Chromium's
alone: the others cannot emulate it)."""
from selenium.webdriver.common.by import By

from page_driver import Page, script_keys

PORTRAIT = {"width": 390, "height": 844, "pixelRatio": 3.0, "touch": True}
LANDSCAPE = {**PORTRAIT, "width": 844, "height": 390}

# Script key names, as mervo-scripted reads them, and the key row's names.
ROW_NAMES = {"Enter": "Enter", "Esc": "Escape", "BS": "Backspace"}


class PhonePage(Page):
    def __init__(self, site, phone=PORTRAIT):
        super().__init__(site, phone=phone)

    def turn(self, phone):
        """The phone held another way: its viewport becomes `phone`'s."""
        self.engine.turn(self, phone)

    def key_wait(self):
        """What the program waits for, as the page's body says: "key",
        "number", "text", or "" while it waits for nothing."""
        return self.driver.execute_script("return document.body.dataset.keyWait || ''")

    def wait_for_key_wait(self, wait):
        self.wait_until(lambda: self.key_wait() == wait, "the page does not say the program waits for %r" % wait)

    def tap(self, selector):
        """A finger's tap in the middle of the element."""
        x, y = self.driver.execute_script("""
            var element = document.querySelector(arguments[0]);
            element.scrollIntoView({block: 'nearest'});
            var box = element.getBoundingClientRect();
            return [box.left + box.width / 2, box.top + box.height / 2];""", selector)
        self.engine.tap(self, x, y)

    def tap_keys(self, script):
        """The keys of a script in mervo-scripted's notation, tapped on the
        key row."""
        for key in script_keys(script):
            self.tap('#key-row [data-key="%s"]' % ROW_NAMES.get(key, key))

    def soft_type(self, text):
        """Each character as a soft keyboard types it: keydown
        "Unidentified", then the character inserted into the focused field."""
        for c in text:
            self._unidentified("rawKeyDown")
            self.driver.execute_cdp_cmd("Input.insertText", {"text": c})
            self._unidentified("keyUp")

    def soft_compose(self, steps, word):
        """A word as a soft keyboard composes it: the text grows through
        `steps` (suggestions may change what came before), and `word` is
        committed."""
        for step in steps:
            self._unidentified("rawKeyDown")
            self.driver.execute_cdp_cmd("Input.imeSetComposition",
                                        {"text": step, "selectionStart": len(step), "selectionEnd": len(step)})
            self._unidentified("keyUp")
        self.driver.execute_cdp_cmd("Input.insertText", {"text": word})

    def _unidentified(self, kind):
        self.driver.execute_cdp_cmd("Input.dispatchKeyEvent",
                                    {"type": kind, "key": "Unidentified", "windowsVirtualKeyCode": 229})

    def focused_id(self):
        return self.driver.execute_script("return document.activeElement ? document.activeElement.id : ''")

    def field_text(self):
        return self.driver.find_element(By.ID, "typing").get_attribute("value")
