"""The three browser engines the page is tested in, each started with a
profile of its own, behind one set of operations: Chromium through
Selenium and chromedriver, Firefox through puppeteer-core over WebDriver
BiDi, WebKit (WebKitGTK) through Selenium and WebKitWebDriver on an Xvfb of
the test's own. MERVO_BROWSER names the engine a test runs in (chromium
when unset); what an engine cannot do, `needs` skips, with its reason."""
import atexit
import os
import shutil
import subprocess
import tempfile
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

from firefox_driver import FirefoxDriver

DESKTOP = (1400, 1000)  # the browser's viewport, in CSS pixels, when it is no phone


class Chromium:
    name = "chromium"
    DRIVER = "/usr/bin/chromedriver"
    lacks = {}

    def start(self, profile, phone=None, prefs=None, refuse_storage=False):
        options = webdriver.ChromeOptions()
        for argument in ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                         "--user-data-dir=" + profile]:
            options.add_argument(argument)
        if phone:
            options.add_experimental_option("mobileEmulation", {"deviceMetrics": phone})
        else:
            options.add_argument("--window-size=%d,%d" % DESKTOP)
        if refuse_storage:
            prefs = {**(prefs or {}), "profile.default_content_setting_values.cookies": 2}
        if prefs:
            options.add_experimental_option("prefs", prefs)
        return webdriver.Chrome(service=Service(self.DRIVER), options=options)

    def allow_downloads(self, page, folder):
        page.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": folder})

    def preload(self, page, source):
        page.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": source})

    def hide_for(self, page, seconds, sleep):
        shown = page.driver.current_window_handle
        page.driver.switch_to.new_window("tab")
        sleep(seconds)
        page.driver.close()
        page.driver.switch_to.window(shown)

    def turn(self, page, phone):
        page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": phone["width"], "height": phone["height"],
            "deviceScaleFactor": phone["pixelRatio"], "mobile": True})

    def tap(self, page, x, y):
        page.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        page.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


class Firefox:
    name = "firefox"
    BROWSER = "/usr/bin/firefox-esr"
    lacks = {
        "soft-keyboard": "WebDriver BiDi has no text composition, as a phone's soft keyboard types",
        "full-screen": "headless Firefox refuses the page full screen (a fullscreenerror), even on a click",
        "tmpfs-profile": "Firefox says a storage write larger than its profile's small disk is done (and after "
                         "a reload the file is not there), so nothing is refused for the page to say",
        "devtools": "Chromium's DevTools protocol (its installability check, its accessibility tree) has no "
                    "counterpart over WebDriver BiDi",
        "second-tab": "the tests drive Firefox through one puppeteer-core page and open no second tab beside it",
    }

    def start(self, profile, phone=None, prefs=None, refuse_storage=False):
        no_chromium_prefs(prefs)
        downloads = os.path.join(profile, "downloads")
        viewport, settings = {"width": DESKTOP[0], "height": DESKTOP[1]}, {}
        if phone:
            # The viewport is WebDriver BiDi's to emulate; a touch screen's
            # pointer and scroll bars over the page are Firefox's settings.
            viewport = self.viewport_of(phone)
            settings = {"ui.primaryPointerCapabilities": 1, "ui.allPointerCapabilities": 1,
                        "ui.useOverlayScrollbars": 1, "dom.w3c_touch_events.enabled": 1}
        if refuse_storage:
            settings["network.cookie.cookieBehavior"] = 2
        return FirefoxDriver(self.BROWSER, os.environ.get("MERVO_NODE_MODULES", ""), profile, downloads,
                             prefs=settings, viewport=viewport)

    @staticmethod
    def viewport_of(phone):
        return {"width": phone["width"], "height": phone["height"], "deviceScaleFactor": phone["pixelRatio"],
                "isMobile": True, "hasTouch": phone["touch"]}

    def allow_downloads(self, page, folder):
        point_downloads(page.profile, folder)

    def preload(self, page, source):
        page.driver.ask("preload", source=source)

    def hide_for(self, page, seconds, sleep):
        page.driver.ask("hideFor", seconds=seconds)

    def turn(self, page, phone):
        page.driver.ask("viewport", viewport=self.viewport_of(phone))

    def tap(self, page, x, y):
        page.driver.ask("tap", x=x, y=y)


class WebKit:
    name = "webkit"
    DRIVER = "/usr/bin/WebKitWebDriver"
    BROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
    lacks = {
        "phone": "WebKitWebDriver cannot emulate a phone's screen, its pixel ratio or its touch",
        "soft-keyboard": "WebKitWebDriver cannot emulate a phone's soft keyboard",
        "preload": "WebKitWebDriver speaks WebDriver classic, which cannot run a script before the page's own",
        "refused-storage": "WebKitWebDriver has no setting that refuses a page the browser's storage",
        "tmpfs-profile": "WebKitWebDriver's sessions keep the page's storage in memory, not in a profile",
        "hidden-tab": "a window that WebKitWebDriver opens over the page leaves the page shown, never hidden",
        "devtools": "Chromium's DevTools protocol (its installability check, its accessibility tree) has no "
                    "counterpart in WebKitWebDriver",
    }
    display = None

    def start(self, profile, phone=None, prefs=None, refuse_storage=False):
        no_chromium_prefs(prefs)
        if WebKit.display is None:
            WebKit.display = start_xvfb()
        options = webdriver.WebKitGTKOptions()
        options.binary_location = self.BROWSER
        options.add_argument("--automation")
        # WebKitGTK downloads into the desktop's download folder, without
        # asking: the profile's, named in a desktop setting of its own; the
        # desktop's other folders (its list of recent files) are the
        # profile's too.
        config = os.path.join(profile, "config")
        os.mkdir(config)
        with open(os.path.join(config, "user-dirs.dirs"), "w") as f:
            f.write('XDG_DOWNLOAD_DIR="%s"\n' % os.path.join(profile, "downloads"))
        saved = dict(os.environ)
        os.environ.update(DISPLAY=WebKit.display, XDG_CONFIG_HOME=config,
                          XDG_DATA_HOME=os.path.join(profile, "data"), XDG_CACHE_HOME=os.path.join(profile, "cache"))
        try:
            driver = webdriver.WebKitGTK(executable_path=self.DRIVER, options=options)
        finally:
            os.environ.clear()
            os.environ.update(saved)
        driver.set_window_size(*DESKTOP)
        return driver

    def allow_downloads(self, page, folder):
        point_downloads(page.profile, folder)


def point_downloads(profile, folder):
    """The profile's download folder, set when the browser started, is
    `folder` from now on."""
    downloads = os.path.join(profile, "downloads")
    if os.path.islink(downloads):
        os.remove(downloads)
    else:
        shutil.rmtree(downloads, ignore_errors=True)
    os.symlink(os.path.abspath(folder), downloads)


def no_chromium_prefs(prefs):
    if prefs:
        raise NotImplementedError("the browser's settings `prefs` are Chromium's")


def start_xvfb():
    """An X server for the tests' windows, ended when the test process
    ends: its display's name."""
    server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1600x1200x24", "-nolisten", "tcp"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    atexit.register(server.terminate)
    return ":" + server.stdout.readline().decode().strip()


ENGINES = {engine.name: engine for engine in [Chromium(), Firefox(), WebKit()]}
engine = ENGINES[os.environ.get("MERVO_BROWSER", "chromium")]


def needs(feature):
    """Skips a test, or a class of them, in an engine that lacks `feature`,
    saying why."""
    reason = engine.lacks.get(feature)
    return unittest.skip(engine.name + ": " + reason) if reason else (lambda test: test)


def skip_unless(test, feature):
    """Skips the rest of `test` (or of its subtest) in an engine that
    lacks `feature`, saying why."""
    if feature in engine.lacks:
        test.skipTest(engine.name + ": " + engine.lacks[feature])


def new_profile(profile_in=None):
    return tempfile.mkdtemp(prefix="mervo-%s-" % engine.name, dir=profile_in)
