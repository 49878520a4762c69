"""Firefox, driven by puppeteer-core in a Node process (firefox_bridge.js),
behind the part of Selenium's WebDriver that the page tests use: scripts,
elements found by id or CSS selector, their text, clicks and typed keys, the
title. The tests written for Selenium run on it as they are."""
import base64
import json
import os
import subprocess

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

BRIDGE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "firefox_bridge.js")
MODIFIERS = {Keys.SHIFT: "Shift", Keys.CONTROL: "Control", Keys.ALT: "Alt", Keys.META: "Meta"}
# Selenium's keys, as puppeteer names them.
NAMED = {
    Keys.BACKSPACE: "Backspace", Keys.TAB: "Tab", Keys.RETURN: "Enter", Keys.ENTER: "Enter",
    Keys.ESCAPE: "Escape", Keys.SPACE: " ", Keys.PAGE_UP: "PageUp", Keys.PAGE_DOWN: "PageDown",
    Keys.END: "End", Keys.HOME: "Home", Keys.LEFT: "ArrowLeft", Keys.UP: "ArrowUp", Keys.RIGHT: "ArrowRight",
    Keys.DOWN: "ArrowDown", Keys.INSERT: "Insert", Keys.DELETE: "Delete",
    **{getattr(Keys, "F%d" % n): "F%d" % n for n in range(1, 13)},
}


def key_actions(keys):
    """Selenium's send_keys() as puppeteer's key actions: a modifier goes
    down where it comes and up again where it comes once more, Keys.NULL
    lets go of all, and all are let go at the end."""
    actions, held = [], []

    def let_go():
        actions.extend(["up", key] for key in reversed(held))
        held.clear()
    for c in "".join(keys):
        if c == Keys.NULL:
            let_go()
        elif c in MODIFIERS:
            if MODIFIERS[c] in held:
                held.remove(MODIFIERS[c])
                actions.append(["up", MODIFIERS[c]])
            else:
                held.append(MODIFIERS[c])
                actions.append(["down", MODIFIERS[c]])
        else:
            actions.append(["press", NAMED.get(c, c)])
    let_go()
    return actions


def css_of(by, value):
    if by == By.ID:
        return "#" + value
    if by == By.CSS_SELECTOR:
        return value
    raise NotImplementedError("elements are found by id or CSS selector, not by " + by)


class FirefoxDriver:
    def __init__(self, firefox, node_modules, profile, downloads, prefs=None, viewport=None):
        options = {"firefox": firefox, "profile": profile, "downloads": downloads,
                   "prefs": prefs or {}, "viewport": viewport}
        env = dict(os.environ, NODE_PATH=node_modules)
        self.bridge = subprocess.Popen(["node", BRIDGE, json.dumps(options)], env=env, text=True,
                                       stdin=subprocess.PIPE, stdout=subprocess.PIPE)

    def ask(self, op, **request):
        self.bridge.stdin.write(json.dumps({"op": op, **request}) + "\n")
        self.bridge.stdin.flush()
        line = self.bridge.stdout.readline()
        if not line:
            raise RuntimeError("Firefox's bridge ended (it says why on standard error)")
        answer = json.loads(line)
        if "error" in answer:
            raise RuntimeError("Firefox: %s failed: %s" % (op, answer["error"]))
        return answer["value"]

    def quit(self):
        if self.bridge.poll() is None:
            try:
                self.ask("quit")
            finally:
                self.bridge.stdin.close()
                self.bridge.wait(timeout=30)
                self.bridge.stdout.close()

    def get(self, url):
        self.ask("goto", url=url)

    def refresh(self):
        self.ask("reload")

    @property
    def title(self):
        return self.ask("title")

    def execute_script(self, body, *args):
        return self.ask("script", body=body, args=list(args), isAsync=False)

    def execute_async_script(self, body, *args):
        return self.ask("script", body=body, args=list(args), isAsync=True)

    def get_screenshot_as_png(self):
        return base64.b64decode(self.ask("pageShot"))

    def find_element(self, by, value):
        selector = css_of(by, value)
        if not self.execute_script("return !!document.querySelector(arguments[0])", selector):
            raise LookupError("no element " + selector)
        return FirefoxElement(self, selector)


class FirefoxElement:
    def __init__(self, driver, selector):
        self.driver, self.selector = driver, selector

    def _script(self, body, *args):
        return self.driver.execute_script("var e = document.querySelector(arguments[0]);" + body,
                                          self.selector, *args)

    def click(self):
        self.driver.ask("click", selector=self.selector)

    def send_keys(self, *keys):
        if self._script("return e.type === 'file'"):
            self.driver.ask("upload", selector=self.selector, paths="".join(keys).split("\n"))
        else:
            self.driver.ask("focus", selector=self.selector)
            self.driver.ask("keys", actions=key_actions(keys))

    @property
    def text(self):
        return self._script("return e.checkVisibility() ? e.innerText.trim() : ''")

    @property
    def screenshot_as_png(self):
        return base64.b64decode(self.driver.ask("shot", selector=self.selector))

    def is_displayed(self):
        return self._script("return e.checkVisibility({visibilityProperty: true})")

    def is_enabled(self):
        return self._script("return !e.disabled")

    def get_attribute(self, name):
        return self._script("var v = e[arguments[1]]; return v === undefined ? e.getAttribute(arguments[1]) : v",
                            name)
