#pragma once
// A real WebDAV server for the saved-games tests: Debian's apache2 with mod_dav, started by the test
// on 127.0.0.1 at a free port from a configuration of its own in a temporary server root (never the
// system's service), with basic authentication over a password file, and stopped when destroyed.
// It runs under `timeout`, so even a test that crashes leaves no server behind for more than two
// minutes. `scripts/deps` installs the server (package apache2-bin); when it is missing, ok() is false
// and problem() names what is missing.
#include <arpa/inet.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace alleypaw::testing {

class DavServer {
  public:
    static constexpr const char* BINARY = "/usr/sbin/apache2";
    static constexpr const char* MODULES = "/usr/lib/apache2/modules";

    DavServer(std::string user, std::string password) : user_(std::move(user)) {
        namespace fs = std::filesystem;
        for (const char* need : {BINARY, MODULES}) {
            if (!fs::exists(need)) {
                problem_ =
                    std::string(need) +
                    " is missing: the WebDAV tests need Debian's apache2 server (package apache2-bin), "
                    "which scripts/deps installs";
                return;
            }
        }
        std::string pattern = (fs::path(::testing::TempDir()) / "alleypaw_dav_XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            problem_ = "no temporary folder for the server";
            return;
        }
        root_ = pattern;
        fs::create_directories(root_ / "dav");
        fs::create_directories(root_ / "lock");
        ::chmod(root_.c_str(), 0755);
        const std::string hash = Crypt(password);
        if (hash.empty()) {
            problem_ = "libcrypt.so.1 (crypt) is missing: the test server's password file cannot be written";
            return;
        }
        std::ofstream(root_ / "users") << user_ << ":" << hash << "\n";
        port_ = FreePort();
        WriteConfig();
        Launch();
    }

    ~DavServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);  // timeout passes it on to the server
            int status = 0;
            for (int i = 0; i < 500 && ::waitpid(pid_, &status, WNOHANG) == 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (::waitpid(pid_, &status, WNOHANG) == 0) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
            }
        }
        std::error_code ec;
        if (!root_.empty()) std::filesystem::remove_all(root_, ec);
    }

    bool ok() const { return problem_.empty(); }
    const std::string& problem() const { return problem_; }
    // The folder URL of `path` under the served root ("saves/" -> http://127.0.0.1:port/saves/).
    std::string url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
    }
    // Where the server keeps the files, to look at them behind its back.
    std::filesystem::path files() const { return root_ / "dav"; }

  private:
    static std::string Crypt(const std::string& password) {
        // libcrypt is loaded rather than linked so the suite keeps the link line every suite has; the
        // server itself checks the password through the same library.
        void* lib = ::dlopen("libcrypt.so.1", RTLD_NOW);
        if (!lib) return {};
        using CryptFn = char* (*)(const char*, const char*);
        auto crypt = reinterpret_cast<CryptFn>(::dlsym(lib, "crypt"));
        const char* hash = crypt ? crypt(password.c_str(), "$6$alleypawdavtest$") : nullptr;
        std::string out = hash ? hash : "";
        ::dlclose(lib);
        return out;
    }

    static int FreePort() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return ntohs(addr.sin_port);
    }

    void WriteConfig() {
        const std::string r = root_.string();
        std::ofstream conf(root_ / "httpd.conf");
        conf << "ServerRoot " << r << "\nServerName 127.0.0.1\nListen 127.0.0.1:" << port_ << "\nPidFile "
             << r << "/httpd.pid\nDefaultRuntimeDir " << r << "\nErrorLog " << r
             << "/error.log\nLogLevel warn\n"
             << "StartServers 1\nTimeout 20\n";
        for (const char* m : {"mpm_event", "authn_core", "authn_file", "auth_basic", "authz_core",
                              "authz_user", "dav", "dav_fs"})
            conf << "LoadModule " << m << "_module " << MODULES << "/mod_" << m << ".so\n";
        // The server will not serve as root: run as nobody, who then needs to write the files.
        if (::geteuid() == 0) {
            if (passwd* nobody = ::getpwnam("nobody")) {
                conf << "User nobody\nGroup #" << nobody->pw_gid << "\n";
                for (const char* d : {"dav", "lock"})
                    ::chown((root_ / d).c_str(), nobody->pw_uid, nobody->pw_gid);
            }
        }
        conf << "DavLockDB " << r << "/lock/db\nDocumentRoot " << r << "/dav\n<Directory " << r
             << "/dav>\n  Dav On\n  AuthType Basic\n  AuthName \"saved games\"\n  AuthUserFile " << r
             << "/users\n  Require valid-user\n</Directory>\n";
    }

    void Launch() {
        const std::string r = root_.string();
        const std::string log = r + "/console.log";
        pid_ = ::fork();
        if (pid_ == 0) {
            int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(fd, 1);
            ::dup2(fd, 2);
            ::execlp("timeout", "timeout", "120", BINARY, "-d", r.c_str(), "-f", (r + "/httpd.conf").c_str(),
                     "-DFOREGROUND", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                problem_ = "apache2 stopped at once:\n" + Slurp(log) + Slurp(r + "/error.log");
                return;
            }
            if (Accepts()) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        problem_ = "apache2 did not listen on port " + std::to_string(port_) + " within 10 s:\n" +
                   Slurp(log) + Slurp(r + "/error.log");
    }

    bool Accepts() const {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<uint16_t>(port_));
        bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        ::close(fd);
        return ok;
    }

    static std::string Slurp(const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::string user_;
    std::filesystem::path root_;
    std::string problem_;
    int port_ = 0;
    pid_t pid_ = -1;
};

}  // namespace alleypaw::testing
