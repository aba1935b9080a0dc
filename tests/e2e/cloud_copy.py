#!/usr/bin/env python3
"""The cloud copy end to end, through the automation driver and a real WebDAV server (Debian's apache2
with mod_dav, started here on 127.0.0.1 at a free port with basic authentication, stopped at the end).

A run reaches an ending (a car on day 1), a new run sleeps through its first day, and, the game
started again, the title's cloud window uploads it. The store file is then wiped and a fresh game downloads the copy: the records of the run,
the endings and the achievements are back as they were at the upload, the device's own settings are
left alone, and the run goes on from day 2. Last, one byte of the copy on the server is flipped: the
download is refused as damaged, with the store's reason, and nothing on the device changes.

Usage: cloud_copy.py ALLEYPAW DATA_DIR
"""
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import driver_client  # noqa: E402
from driver_client import Failure, back_into_the_lane, tap_until, walk_to  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
APACHE = "/usr/sbin/apache2"
MODULES = "/usr/lib/apache2/modules"
SAVE_POINT = (30.0, -18.0)
CROSS_STREET = (31.2, -14.5)
USER, PASSWORD = "cat", "whiskers-e2e"
# The records the copy carries, as the store's `state` member names them.
RECORDS = ("OBJECT_WORLD_DATA", "OBJECT_PLAYER_DATA", "OBJECT_NPC_MANAGER_DATA", "OBJECT_ENDING_DATA",
           "OBJECT_NPC_LIKE_ITEM_AD_MANAGER_DATA", "OBJECT_SAVE_POINT_UPGRADE_DATA", "OBJECT_ACHIEVEMENT_DATA",
           "OBJECT_TUTORIAL_DATA")


class DavServer:
    """apache2 with mod_dav on the loopback, from a configuration of its own (never the system's
    service), under `timeout` so that not even a crashed test leaves it running for long."""

    def __init__(self, root):
        for need in (APACHE, MODULES):
            if not os.path.exists(need):
                raise Failure("%s is missing: install apache2-bin (scripts/deps does)" % need)
        self.root = root
        for d in ("dav", "lock"):
            os.makedirs(os.path.join(root, d))
        os.chmod(root, 0o755)
        hashed = subprocess.run(["openssl", "passwd", "-6", "-salt", "alleypawe2e", PASSWORD], check=True,
                                capture_output=True, text=True).stdout.strip()
        with open(os.path.join(root, "users"), "w") as f:
            f.write("%s:%s\n" % (USER, hashed))
        with socket.socket() as s:
            s.bind(("127.0.0.1", 0))
            self.port = s.getsockname()[1]
        conf = ["ServerRoot %s" % root, "ServerName 127.0.0.1", "Listen 127.0.0.1:%d" % self.port,
                "PidFile %s/httpd.pid" % root, "DefaultRuntimeDir %s" % root, "ErrorLog %s/error.log" % root,
                "LogLevel warn", "StartServers 1", "Timeout 20"]
        for m in ("mpm_event", "authn_core", "authn_file", "auth_basic", "authz_core", "authz_user", "dav",
                  "dav_fs"):
            conf.append("LoadModule %s_module %s/mod_%s.so" % (m, MODULES, m))
        if os.geteuid() == 0:  # the server will not serve as root
            import pwd
            nobody = pwd.getpwnam("nobody")
            conf += ["User nobody", "Group #%d" % nobody.pw_gid]
            for d in ("dav", "lock"):
                os.chown(os.path.join(root, d), nobody.pw_uid, nobody.pw_gid)
        conf += ["DavLockDB %s/lock/db" % root, "DocumentRoot %s/dav" % root, "<Directory %s/dav>" % root,
                 "  Dav On", "  AllowOverride None", "  AuthType Basic", '  AuthName "saved games"', "  AuthUserFile %s/users" % root,
                 "  Require valid-user", "</Directory>"]
        with open(os.path.join(root, "httpd.conf"), "w") as f:
            f.write("\n".join(conf) + "\n")
        log = open(os.path.join(root, "console.log"), "w")
        self.proc = subprocess.Popen(["timeout", "300", APACHE, "-d", root, "-f", os.path.join(root, "httpd.conf"),
                                      "-DFOREGROUND"], stdout=log, stderr=log)
        deadline = time.time() + 10
        while time.time() < deadline:
            if self.proc.poll() is not None:
                raise Failure("apache2 stopped at once: %s" % self.logs())
            try:
                socket.create_connection(("127.0.0.1", self.port), timeout=0.2).close()
                return
            except OSError:
                time.sleep(0.05)
        raise Failure("apache2 did not listen within 10 s: %s" % self.logs())

    def logs(self):
        out = ""
        for name in ("console.log", "error.log"):
            path = os.path.join(self.root, name)
            if os.path.exists(path):
                out += open(path).read()
        return out

    def url(self, path=""):
        return "http://127.0.0.1:%d/%s" % (self.port, path)

    def stop(self):
        self.proc.terminate()
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


class Device(driver_client.Game):
    """A headless game on a store file of its own, with its preference folder (and so its cloud
    settings) under `home`."""

    def __init__(self, exe, data, store, home):
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", XDG_DATA_HOME=home)
        self.proc = subprocess.Popen(
            [exe, "--headless", "--data", data, "--store", store, "--seed", "3", "--size", "1920x1080",
             "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, env=env)
        self.last = {}


def check(condition, what, game):
    driver_client.check(condition, what, game, keys=("world", "player", "endings", "achievements", "store",
                                                     "gpgs", "windows"))


def to_title(game):
    for _ in range(80):
        if "homeTitleUI" in game.frames(2)["windows"]:
            return
    raise Failure("no title screen: %s" % sorted(game.windows()))


def die_on_the_cross_street(game):
    """A car ending on day 1, its cut-scene read and its scroll skipped, back to the title."""
    walk_to(game, *CROSS_STREET, near=0.6)
    for _ in range(400):
        s = game.wait(0.5)
        if "endingUI" in s["windows"]:
            break
        back_into_the_lane(game, s, CROSS_STREET)  # each hit pushes the cat to the kerb
        if "cutSceneDialogueUI" in s["windows"]:
            line = s["windows"]["cutSceneDialogueUI"]
            button = "contentsEndButton" if "contentsEndButton" in line else "contentsSkipButton"
            game.send(cmd="press", widget="cutSceneDialogueUI/" + button)
    else:
        raise Failure("no ending scroll after two minutes in the traffic")
    game.wait(2.0)
    game.press("endingUI/skipButton")
    for _ in range(40):
        s = game.wait(0.25)
        if "endingCollectionUI" in s["windows"] and "endingUI" not in s["windows"] and \
                "fadeInFadeOutUI" not in s["windows"]:
            break
    else:
        raise Failure("the skip did not lead to the ending collection")
    game.press("endingCollectionUI/exitButton")


def sleep_through_the_day(game):
    day = game.world()["day"]
    for _ in range(20):
        if game.player()["enabled"]:
            break
        game.wait(0.5)
    walk_to(game, SAVE_POINT[0], SAVE_POINT[1] - 0.4)
    check(tap_until(game, SAVE_POINT[0], SAVE_POINT[1] + 0.3, lambda: "popUpUI" in game.windows()),
          "tapping the save point opens the sleep prompt", game)
    game.press("popUpUI/okButton")
    game.wait(1)
    check("sleepUI" in game.windows(), "the sleep screen follows the fade", game)
    game.press("sleepUI/startButton")
    for _ in range(240):
        if game.frames(1)["world"]["day"] == day + 1:
            game.wait(1.0)
            return
    check(False, "sleeping begins day %d" % (day + 1), game)


def cloud_request(game, button):
    """Opens the cloud window, presses its button and waits for the request to end; the status line."""
    game.send(cmd="cloud")
    game.frames(2)
    game.press("saveCloudUI/" + button)
    for _ in range(600):
        s = game.frames(2)
        if not s["gpgs"]["busy"]:
            return game.text("saveCloudUI", "statusText") or ""
        time.sleep(0.01)
    raise Failure("the cloud request never ended: %s" % json.dumps(game.last.get("gpgs")))


def snapshot(game):
    s = game.state()
    return {
        "records": sorted(k for k in s["store"] if k in RECORDS),
        "endings": s["endings"],
        "achievements": s["achievements"],
        # What the characters' record keeps (their liking); the rest of `npcs` is the day's live state.
        "likes": {k: (v["LikeLevel"], v["LikeExp"]) for k, v in s["npcs"].items()},
        "savePoint": s["savePoint"],
    }


def texts():
    """The English texts the window shows, by key (the language of a fresh headless run)."""
    with open(os.path.join(ROOT, "content", "text", "en.json"), encoding="utf-8") as f:
        return {i["key"]: i["value"] for i in json.load(f)["items"]}


def main():
    exe, data = sys.argv[1], sys.argv[2]
    work = tempfile.mkdtemp(prefix="alleypaw-cloud-e2e-")
    os.chmod(work, 0o755)  # the server runs as nobody when the test runs as root
    server = None
    game = None
    try:
        server = DavServer(os.path.join(work, "server"))
        home = os.path.join(work, "home")
        prefs = os.path.join(home, "alleypaw", "alleypaw")
        os.makedirs(prefs)
        settings = os.path.join(prefs, "webdav.json")
        with open(os.open(settings, os.O_WRONLY | os.O_CREAT, 0o600), "w") as f:
            json.dump({"url": server.url("saves/"), "user": USER, "password": PASSWORD}, f)
        with open(os.path.join(prefs, "cloud.json"), "w") as f:
            json.dump({"backend": "webdav", "settings": settings}, f)
        store = os.path.join(work, "device.sqlite")

        # The run: an ending on day 1, then a new run slept into day 2, uploaded.
        game = Device(exe, data, store, home)
        driver_client.start_from_title(game)
        die_on_the_cross_street(game)
        driver_client.start_from_title(game)
        sleep_through_the_day(game)
        check(game.world()["day"] == 2, "the new run is on day 2", game)
        played = game.state()
        # The cloud button is the title's: the game again, to its title, where the upload is made.
        game.quit()
        game = Device(exe, data, store, home)
        to_title(game)
        check(game.state()["endings"]["clearEndingList"] == ["ENDING_6"], "the car's ending is recorded", game)
        status = cloud_request(game, "uploadButton")
        en = texts()
        check(status == en["SAVE_CLOUD_UI_UPLOAD_SUCCESS"], "the upload succeeds (%r)" % status, game)
        # After the upload, which writes the live state (the liked-item flags among it) before it reads.
        uploaded = snapshot(game)
        check("OBJECT_WORLD_DATA" in uploaded["records"], "the run is stored", game)
        check(PASSWORD not in json.dumps(game.state()), "the password never shows in the state", game)
        saved = os.path.join(server.root, "dav", "saves", "save_file.save")
        check(os.path.exists(saved), "the copy is on the server as %s" % saved, game)
        game.quit()
        game = None

        # The store wiped: a fresh device, which then downloads the copy.
        for suffix in ("", "-wal", "-shm", "-journal"):
            if os.path.exists(store + suffix):
                os.remove(store + suffix)
        game = Device(exe, data, store, home)
        to_title(game)
        fresh = game.state()
        check(not any(k in RECORDS for k in fresh["store"]), "the wiped store holds no record", game)
        check(fresh["endings"]["clearEndingList"] == [], "and no ending", game)
        settings_before = sorted(k for k in fresh["store"] if k not in RECORDS)
        status = cloud_request(game, "downloadButton")
        check(status == en["SAVE_CLOUD_UI_DOWNLOAD_SUCCESS"], "the download succeeds (%r)" % status, game)
        restored = snapshot(game)
        for key in uploaded:
            check(restored[key] == uploaded[key], "%s are back as uploaded: %s, not %s" %
                  (key, json.dumps(uploaded[key]), json.dumps(restored[key])), game)
        settings_after = sorted(k for k in game.last["store"] if k not in RECORDS)
        check(set(settings_before) <= set(settings_after),
              "the device's own settings stay (%s -> %s)" % (settings_before, settings_after), game)

        # A damaged copy on the server: refused as such, and nothing on the device changes.
        blob = bytearray(open(saved, "rb").read())
        blob[-1] ^= 0x01
        open(saved, "wb").write(bytes(blob))
        status = cloud_request(game, "downloadButton")
        check(status == en["SAVE_CLOUD_UI_DOWNLOAD_DAMAGED"], "the damaged copy is refused (%r)" % status, game)
        check("digest" in game.last["gpgs"]["lastError"], "with the store's reason", game)
        check(snapshot(game) == restored, "and nothing on the device changed", game)
        game.press("saveCloudUI/exitButton")

        # The run goes on where it was uploaded.
        s = driver_client.start_from_title(game)
        check(s["world"]["day"] == 2, "the downloaded run continues on day 2", game)
        for key in ("life", "hungry"):
            check(abs(s["player"][key] - played["player"][key]) < 1e-3,
                  "the cat's %s is as uploaded (%s, %s)" % (key, played["player"][key], s["player"][key]), game)
        print("cloud copy: ok (uploaded to %s, day 2 and %s restored; a damaged copy refused)" %
              (server.url("saves/"), uploaded["endings"]["clearEndingList"]))
        return 0
    except Failure as f:
        print("FAIL:", f, file=sys.stderr)
        if server:
            print(server.logs(), file=sys.stderr)
        return 1
    finally:
        if game:
            game.quit()
        if server:
            server.stop()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
