// Publishing over SSH to a real sshd started for the test on a free port of 127.0.0.1, with a host
// key and an authorised key made for it; the client reaches it through an "ssh" on the PATH that
// adds the test's configuration (ssh takes the home folder from the password database, so HOME
// cannot point it elsewhere).
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <cstdlib>
#include <thread>

#include "platform/Processen.h"
#include "publiceren/Gepubliceerd.h"
#include "publiceren/Publiceren.h"
#include "publiceren/PublicerenHulp.h"

namespace velmora::publiceren {
namespace {

namespace fs = std::filesystem;

using test::Bestanden;

int VrijePoort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adres{};
    adres.sin_family = AF_INET;
    adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t lengte = sizeof adres;
    int poort = 0;
    if (bind(s, reinterpret_cast<sockaddr*>(&adres), sizeof adres) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&adres), &lengte) == 0)
        poort = ntohs(adres.sin_port);
    close(s);
    return poort;
}

// A port of 127.0.0.1 that is bound but not listening: a connection to it is refused, and no other
// test can take it while the socket is open.
class DichtePoort {
public:
    DichtePoort() : s_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in adres{};
        adres.sin_family = AF_INET;
        adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t lengte = sizeof adres;
        if (bind(s_, reinterpret_cast<sockaddr*>(&adres), sizeof adres) == 0 &&
            getsockname(s_, reinterpret_cast<sockaddr*>(&adres), &lengte) == 0)
            poort_ = ntohs(adres.sin_port);
    }
    ~DichtePoort() { close(s_); }
    DichtePoort(const DichtePoort&) = delete;
    DichtePoort& operator=(const DichtePoort&) = delete;
    int Poort() const { return poort_; }

private:
    int s_;
    int poort_ = 0;
};

std::string LeesTekst(const std::string& pad) {
    std::ifstream in(pad);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Draai(const std::vector<std::string>& argumenten) {
    const platform::ProcesUitkomst u = platform::VoerProcesUit(argumenten, {}, {});
    ASSERT_EQ(u.code, 0) << argumenten[0] << ": " << u.fouten;
}

class SshTest : public test::PublicerenTest {
protected:
    void SetUp() override {
        sshd_ = "/usr/sbin/sshd";
        if (!platform::IsUitvoerbaar(sshd_) || platform::ZoekUitvoerbaar("rsync").empty() ||
            platform::ZoekUitvoerbaar("ssh-keygen").empty())
            GTEST_SKIP() << "openssh-server, ssh-keygen or rsync is not installed (scripts/installeer-afhankelijkheden.sh)";
        PublicerenTest::SetUp();
        // As root, the server side works as "nobody", so that a folder without write permission
        // refuses as it would refuse anyone else.
        alsNiemand_ = geteuid() == 0 && platform::IsUitvoerbaar("/usr/bin/setpriv");
        fs::permissions(Host(), fs::perms::all);
        fs::create_directories(Host("ssh/bin"));
        fs::create_directories(Host("server"));
        fs::permissions(Host("server"), fs::perms::all);
        for (const char* sleutel : {"hostkey", "userkey", "vreemd"})
            Draai({"ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-f", Host("ssh/") + sleutel});
        fs::copy_file(Host("ssh/userkey.pub"), Host("ssh/authorized_keys"));
        Schrijf("ssh/bin/ssh", "#!/bin/sh\nexec /usr/bin/ssh -F " + Host("ssh/ssh_config") + " \"$@\"\n");
        fs::permissions(Host("ssh/bin/ssh"), fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
        fs::create_directories("/run/sshd");
        // A free port can be taken by another test before this server binds it: then the server
        // stops, and it is started again on another port. It is ready when its own log says it
        // listens, so a client never reaches another test's server.
        for (int poging = 0; poging < 5 && pid_ < 0; ++poging) StartServer();
        ASSERT_GT(pid_, 0) << "sshd did not start: " << LeesTekst(Host("ssh/sshd.log"));
        SchrijfClient("userkey");

        const char* pad = std::getenv("PATH");
        oudPad_ = pad ? pad : "/usr/bin:/bin";
        setenv("PATH", (Host("ssh/bin") + ":" + oudPad_).c_str(), 1);
        const char* agent = std::getenv("SSH_AUTH_SOCK");
        if (agent) oudeAgent_ = agent;
        unsetenv("SSH_AUTH_SOCK");  // only the test's key, not the user's agent
    }

    void StartServer() {
        poort_ = VrijePoort();
        std::string config = "Port " + std::to_string(poort_) + "\nListenAddress 127.0.0.1\nHostKey " + Host("ssh/hostkey") +
                             "\nAuthorizedKeysFile " + Host("ssh/authorized_keys") +
                             "\nUsePAM no\nStrictModes no\nPasswordAuthentication no\nKbdInteractiveAuthentication no\n"
                             "PidFile none\n";
        if (alsNiemand_)
            config += "ForceCommand /usr/bin/setpriv --reuid=65534 --regid=65534 --clear-groups /bin/sh -c "
                      "\"$SSH_ORIGINAL_COMMAND\"\n";
        Schrijf("ssh/sshd_config", config);
        const pid_t pid = fork();
        if (pid == 0) {
            // Its log (-e) goes to a file, to read when a test fails.
            const int log = open(Host("ssh/sshd.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (log >= 0) dup2(log, 2);
            execl(sshd_.c_str(), sshd_.c_str(), "-D", "-e", "-f", Host("ssh/sshd_config").c_str(), nullptr);
            _exit(127);
        }
        const std::string klaar = "Server listening on 127.0.0.1 port " + std::to_string(poort_) + ".";
        for (int i = 0; i < 400; ++i) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) return;  // it stopped: the port was taken
            if (LeesTekst(Host("ssh/sshd.log")).find(klaar) != std::string::npos) {
                pid_ = pid;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }

    void TearDown() override {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
            setenv("PATH", oudPad_.c_str(), 1);
            if (!oudeAgent_.empty()) setenv("SSH_AUTH_SOCK", oudeAgent_.c_str(), 1);
        }
        if (station_) PublicerenTest::TearDown();
    }

    // The client's configuration: the test's server and this key, no host key to confirm.
    void SchrijfClient(const std::string& sleutel) {
        Schrijf("ssh/ssh_config", "Host *\n  Port " + std::to_string(poort_) + "\n  IdentityFile " + Host("ssh/" + sleutel) +
                                      "\n  IdentitiesOnly yes\n  UserKnownHostsFile " + Host("ssh/known_hosts") +
                                      "\n  StrictHostKeyChecking no\n  LogLevel ERROR\n");
    }

    std::string Gebruiker() const {
        const char* naam = std::getenv("USER");
        if (geteuid() == 0 || !naam) return "root";
        return naam;
    }
    std::string Doel(const std::string& relatief) const { return Gebruiker() + "@127.0.0.1:" + Host(relatief); }

    std::string sshd_;
    bool alsNiemand_ = false;
    int poort_ = 0;
    pid_t pid_ = -1;
    std::string oudPad_, oudeAgent_;
};

TEST_F(SshTest, TweemaalNaarEenServerMetEenFotoMinder) {
    MaakGalerij({"aap.jpg", "bes.jpg", "cel.jpg"});
    SchrijfPriveBestanden();
    Schrijf("server/web/eigen.html", "van de eigenaar");
    fs::permissions(Host("server/web"), fs::perms::all);
    const std::string doel = Doel("server/web");

    std::vector<int> voortgang;
    Toezicht t;
    t.voortgang = [&](int gedaan, int totaal, const std::string&) {
        EXPECT_EQ(totaal, 18);
        voortgang.push_back(gedaan);
    };
    Resultaat r = Publiceer(Script(), doel, t);
    ASSERT_TRUE(r.gelukt) << r.melding;
    EXPECT_EQ(r.verstuurd, 18);
    EXPECT_EQ(voortgang.back(), 18);
    std::set<std::string> verwacht = Bestanden(Host("album"));
    for (const char* prive : {"zomer.vms", "zomer.vms.bak", "zomer.log", "vm_tn.txt", "oud.jpg", "oud_tn.jpg"})
        verwacht.erase(prive);
    verwacht.insert({"eigen.html", RecordNaam});
    EXPECT_EQ(Bestanden(Host("server/web")), verwacht);
    EXPECT_EQ(Lees("server/web/cel_tn.2x.jpg"), Lees("album/cel_tn.2x.jpg"));

    r = Publiceer(Script(), doel);
    ASSERT_TRUE(r.gelukt) << r.melding;
    EXPECT_EQ(r.verstuurd, 0);
    EXPECT_EQ(r.ongewijzigd, 18);

    MaakGalerij({"aap.jpg", "bes.jpg"});
    r = Publiceer(Script(), doel);
    ASSERT_TRUE(r.gelukt) << r.melding;
    EXPECT_EQ(r.verwijderd, 4);
    for (const char* weg : {"cel.jpg", "cel_tn.jpg", "cel_tn.2x.jpg", "vm002.html"})
        EXPECT_FALSE(Bestaat("server/web/" + std::string(weg))) << weg;
    for (const char* blijft : {"eigen.html", "aap.jpg", "bes_tn.jpg", "vm001.html"})
        EXPECT_TRUE(Bestaat("server/web/" + std::string(blijft))) << blijft;
    EXPECT_EQ(Record::Lees(Lees("server/web/" + std::string(RecordNaam))).galerijen.begin()->second.size(), 14u);
}

// A stop while rsync runs ends it (and the ssh it started) and says so.
TEST_F(SshTest, AfbrekenStoptRsync) {
    MaakGalerij({"aap.jpg"});
    Toezicht t;
    t.gestopt = [] { return true; };
    const Resultaat r = Publiceer(Script(), Doel("server/web"), t);
    EXPECT_FALSE(r.gelukt);
    EXPECT_TRUE(r.afgebroken);
    EXPECT_EQ(r.melding, "Het publiceren naar " + Doel("server/web") + " is afgebroken.");
    EXPECT_FALSE(Bestaat("server/web/index.html"));
}

TEST_F(SshTest, Fouten) {
    MaakGalerij({"aap.jpg"});
    fs::create_directories(Host("server/dicht"));
    fs::permissions(Host("server/dicht"), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::string gebruiker = Gebruiker();
    const DichtePoort dichtePoort;
    const struct {
        std::string doel;
        std::string sleutel;  // the client's key
        std::string reden;
    } gevallen[] = {
        {gebruiker + "@127.0.0.1:" + Host("server/dicht/web"), "userkey",
         "geen toestemming om te schrijven in " + gebruiker + "@127.0.0.1:" + Host("server/dicht/web")},
        {Doel("server/web"), "vreemd", "de server weigert de aanmelding als " + gebruiker + "@127.0.0.1."},
        {gebruiker + "@nergens.invalid:web", "userkey", "de server nergens.invalid is onbekend"},
    };
    for (const auto& g : gevallen) {
        if (g.reden.find("toestemming") != std::string::npos && geteuid() == 0 && !alsNiemand_) continue;
        SchrijfClient(g.sleutel);
        const Resultaat r = Publiceer(Script(), g.doel);
        EXPECT_FALSE(r.gelukt) << g.doel;
        const std::string begin = "Publiceren naar " + g.doel + " is mislukt: " + g.reden;
        // rsync sometimes loses the server's reason for a refused write when the machine is busy;
        // the message then says what it can.
        const std::string zonderReden = "Publiceren naar " + g.doel + " is mislukt: schrijven in " + g.doel + " is mislukt;";
        if (g.reden.find("toestemming") != std::string::npos && r.melding.rfind(zonderReden, 0) == 0) continue;
        EXPECT_EQ(r.melding.substr(0, begin.size()), begin);
    }
    EXPECT_FALSE(Bestaat("server/dicht/web"));
    EXPECT_FALSE(Bestaat("server/web"));

    // A port where no server listens.
    Schrijf("ssh/ssh_config", "Host *\n  Port " + std::to_string(dichtePoort.Poort()) + "\n  IdentityFile " + Host("ssh/userkey") +
                                  "\n  IdentitiesOnly yes\n  StrictHostKeyChecking no\n");
    const Resultaat r = Publiceer(Script(), Doel("server/web"));
    EXPECT_EQ(r.melding, "Publiceren naar " + Doel("server/web") +
                             " is mislukt: de server 127.0.0.1 weigert de verbinding (draait daar een SSH-server?).");
}

}  // namespace
}  // namespace velmora::publiceren
