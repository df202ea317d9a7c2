/*
 * Tests the files of the simulated platform, the background writer beneath them and the opening of
 * links. Writes are queued and carried out in order by FileWriter, while reads and other
 * operations must see whatever was queued before them. Subclasses of Disk hold up, cut or fail
 * single steps, so that the tests can show which writes are merged and what a crash leaves. Sets
 * of files go through a journal named .together, which is finished or dropped when the folder is
 * opened again. One test kills a real child process in the middle of its writes.
 */
#include <atomic>
#include <csignal>
#include <functional>
#include <future>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Preferences.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/ExpectedErrors.h"
#include "support/TestFiles.h"

namespace qa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FilesTest : public testing::Test {
protected:
    TempFolder _folder;
    // Declared after the folder it lives in, so it is destroyed first, while the folder is still
    // there.
    SimulatedPlatform _platform{_folder.Path()};
    Files& _files = _platform.GetFiles();
};

TEST_F(FilesTest, EveryOperationSeesTheWritesBeforeIt) {
    // Repeated because the writes are carried out in the background, and one lucky round would
    // prove little.
    for (int round = 0; round < 50; ++round) {
        const std::string text = std::to_string(round);
        _files.Write("a", text);
        ASSERT_EQ(_files.Read("a").text, text);
        _files.Write("a", "doomed");
        // The write just queued must not bring the file back after it is deleted.
        _files.Delete("a");
        _files.Write("b", text);
        _files.SetAside("b");
        ASSERT_FALSE(_files.Exists("a") || _files.Exists("b"));
        ASSERT_EQ(_folder.Read("b.corrupt"), text);
    }
}

TEST_F(FilesTest, TellsMissingFromEmptyAndUnreadable) {
    _folder.Write("empty", "");
    // Makes a directory named folder, which exists but cannot be read as a text.
    _folder.Write("folder/file", "");
    EXPECT_EQ(_files.Read("absent").status, FileText::Status::Missing);
    EXPECT_EQ(_files.Read("empty").status, FileText::Status::Read);
    EXPECT_EQ(_files.Read("folder").status, FileText::Status::Unreadable);
    // A name that leads out of the data folder is refused at once, by an exception.
    EXPECT_THROW(_files.Write("../outside", ""), std::invalid_argument);
}

TEST_F(FilesTest, AFullDiskIsReportedOnceAWhileTheLastGoodTextStays) {
    const ExpectedErrors errors;
    _files.Write("main", "good");
    _platform.SetDiskFull(true);
    // Ten writes fail here, yet each of the two files is reported once.
    for (int save = 0; save < 5; ++save) {
        _files.Write("main", "never written whole");
        _files.Write("log", "also lost");
        _files.Flush();
    }
    // The new text goes to main.tmp first, so a failed write leaves the old file whole, and the
    // half-made temporary is removed.
    EXPECT_EQ(_files.Read("main").text, "good");
    EXPECT_FALSE(_files.Exists("main.tmp"));
    EXPECT_THAT(errors.Lines(), ElementsAre(HasSubstr("main: No space left"), HasSubstr("log: No space left")));

    _platform.SetDiskFull(false);
    _files.Write("main", "better");
    EXPECT_EQ(_files.Read("main").text, "better");
    // Once written, a file that fails again is reported again.
    _platform.SetDiskFull(true);
    _files.Write("main", "lost");
    _files.Write("log", "lost");
    _files.Flush();
    // Only main was written in between, so only main is reported again: two lines before and one
    // now.
    EXPECT_EQ(errors.Lines().size(), 3);
    EXPECT_THAT(errors.Lines().back(), HasSubstr("main: No space left"));
}

TEST_F(FilesTest, PreferencesLastAndBrokenOnesAreSetAside) {
    Preferences first(_files);
    first.SetInt("accepted", 1);
    first.SetString("name", "Zoë");
    // Reads the files anew while the first is still alive, so the values must have been handed
    // over by the setters and not at destruction.
    const Preferences second(_files);
    EXPECT_EQ(second.GetInt("accepted"), 1);
    EXPECT_EQ(second.GetString("name"), "Zoë");
    // The key holds a string, so the default is returned.
    EXPECT_EQ(second.GetInt("name", 7), 7);

    first.DeleteAll();
    EXPECT_FALSE(Preferences(_files).HasKey("accepted"));

    // Cut off in the middle of an array, as by a damaged file.
    _files.Write("preferences", R"({"accepted":1,"name":[)");
    EXPECT_FALSE(Preferences(_files).HasKey("accepted"));
    EXPECT_TRUE(_files.Exists("preferences.corrupt"));
}

/// Holds up its first write until it is released.
class SlowDisk : public Disk {
public:
    std::promise<void> started;
    std::promise<void> released;
    std::vector<std::string> texts;

private:
    void Put(int /*descriptor*/, std::string_view text) override {
        // The journal separates names with zero characters, which the test texts do not contain,
        // so only real contents are recorded.
        if (text.find('\0') != std::string_view::npos) {
            return; // the journal of a set of files
        }
        texts.emplace_back(text);
        // Tells the test that the first write has left the queue, then blocks the writer's thread.
        // What the test queues meanwhile piles up behind it.
        if (texts.size() == 1) {
            started.set_value();
            released.get_future().wait();
        }
    }
};

TEST(FileWriterTest, NeverWaitsForTheDiskKeepsOrderAndFinishesAtExit) {
    const TempFolder folder;
    SlowDisk disk;
    {
        FileWriter writer(disk);
        writer.Write(folder.Path() / "a", "a1");
        // Without this wait a1 could still be in the queue and be replaced by a2.
        disk.started.get_future().wait();
        for (const std::string text : {"b1", "a2", "c1", "b2", "a3"}) {
            writer.Write(folder.Path() / text.substr(0, 1), text);
        }
        // Must come before the writer goes out of scope: its destructor finishes the queue and
        // would wait for the held disk for ever.
        disk.released.set_value();
    }
    // A newer text takes the place of the one waiting for the same file: b2 stands where b1 did,
    // and a3 where a2 did. a1 was already being written and stays.
    EXPECT_THAT(disk.texts, ElementsAre("a1", "b2", "a3", "c1"));
}

TEST(FileWriterTest, ASetOfFilesIsReplacedAsAWholeAndNeverMergedWithSingleWrites) {
    const TempFolder folder;
    SlowDisk disk;
    const auto set = [&](const std::string& round) {
        return Disk::Texts{{folder.Path() / "a", round + "a"}, {folder.Path() / "b", round + "b"}};
    };
    {
        FileWriter writer(disk);
        writer.Write(folder.Path() / "a", "a1");
        disk.started.get_future().wait();
        writer.WriteTogether(folder.Path(), set("g1"));
        writer.WriteTogether(folder.Path(), set("g2"));
        writer.Write(folder.Path() / "c", "c1");
        writer.Write(folder.Path() / "b", "b1");
        writer.WriteTogether(folder.Path(), set("g3"));
        writer.Write(folder.Path() / "c", "c2");
        disk.released.set_value();
    }
    // g2 replaces g1, as nothing came between them, and c2 takes the place of c1. g3 must not move
    // up into g2's place, or b1, queued before it, would overwrite its b.
    EXPECT_THAT(disk.texts, ElementsAre("a1", "g2a", "g2b", "c2", "b1", "g3a", "g3b"));
}

/// Stops after a number of steps, as when the game is killed or the power goes: every later step fails.
class CuttingDisk : public Disk {
public:
    explicit CuttingDisk(int steps) : _stepsLeft(steps) {}

    // Below zero only once a step has failed. A save that needs exactly the given number of steps
    // ends at zero and counts as whole.
    bool WasCut() const { return _stepsLeft < 0; }

private:
    void Step() {
        if (--_stepsLeft < 0) {
            throw std::system_error(EIO, std::generic_category());
        }
    }
    void Put(int descriptor, std::string_view text) override {
        Step();
        Disk::Put(descriptor, text);
    }
    // Counts as a step to cut at, but leaves out the real sync, which a simulated cut does not
    // need.
    void Sync(int /*descriptor*/) override { Step(); }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        Step();
        Disk::Rename(from, to);
    }
    void Remove(const std::filesystem::path& path) override {
        Step();
        Disk::Remove(path);
    }

    // Atomic because the writer's thread counts down while the test's thread reads it.
    std::atomic<int> _stepsLeft;
};

const std::vector<std::string> SaveNames = {"main", "game_main", "level_main_1"};

/// How the save's files stand once the folder is opened again after a save cut short.
struct CutSaves {
    int old = 0;
    int fresh = 0;
    int mixed = 0;
};

/// Cuts `save` short at each of its steps in turn, until it goes through whole.
CutSaves CutAtEveryStep(const std::function<void(Files&)>& save) {
    CutSaves saves;
    // Has no end of its own: with enough steps the save goes through uncut, and the function
    // returns.
    for (int steps = 0;; ++steps) {
        const TempFolder folder;
        for (const std::string& name : SaveNames) {
            folder.Write(name, "old " + name);
        }
        // Declared before the files that write to it, so it outlives their writer.
        CuttingDisk disk(steps);
        {
            FolderFiles files(folder.Path(), disk);
            save(files);
            files.Flush();
        }
        if (!disk.WasCut()) {
            return saves;
        }
        // Opens the folder with a working disk, which lets it finish or drop what the cut left
        // behind.
        SimulatedPlatform reopened(folder.Path());
        const auto fresh = std::ranges::count_if(
            SaveNames, [&](const std::string& name) { return reopened.GetFiles().Read(name).text == "new " + name; });
        (fresh == 0 ? saves.old : fresh == std::ssize(SaveNames) ? saves.fresh : saves.mixed)++;
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            left.push_back(entry.path().filename().string());
        }
        // Neither the journal nor a temporary file may remain after the folder is opened.
        EXPECT_THAT(left, testing::UnorderedElementsAreArray(SaveNames)) << "cut after " << steps << " steps";
    }
}

TEST(WriteTogetherTest, ASaveCutShortAtAnyStepLeavesAllTheOldFilesOrAllTheNew) {
    const ExpectedErrors errors;
    const CutSaves apart = CutAtEveryStep([](Files& files) {
        for (const std::string& name : SaveNames) {
            files.Write(name, "new " + name);
        }
    });
    const CutSaves together = CutAtEveryStep([](Files& files) {
        std::vector<NamedText> texts;
        texts.reserve(SaveNames.size());
        for (const std::string& name : SaveNames) {
            texts.push_back({name, "new " + name});
        }
        files.WriteTogether(std::move(texts));
    });
    // Written one by one, a cut between two renames leaves a new file beside an old one.
    EXPECT_GT(apart.mixed, 0);
    EXPECT_EQ(together.mixed, 0);
    // A cut before the set is noted is undone, one after it is finished.
    EXPECT_GT(together.old, 0);
    EXPECT_GT(together.fresh, 0);
}

TEST(WriteTogetherTest, OpeningTheFolderFinishesANotedSetAndDropsOtherLeftovers) {
    const TempFolder folder;
    for (const std::string& name : SaveNames) {
        folder.Write(name, "old " + name);
    }
    // Cut after the first rename of a set of three, with an unnoted temporary file beside it.
    folder.Write(".together", std::string("main\0game_main\0level_main_1\0", 28));
    // Its temporary file is already gone, so finishing the set must accept a noted name with
    // nothing left to rename.
    folder.Write("main", "new main");
    folder.Write("game_main.tmp", "new game_main");
    folder.Write("level_main_1.tmp", "new level_main_1");
    folder.Write("preferences.tmp", "{}");
    {
        SimulatedPlatform reopened(folder.Path());
        for (const std::string& name : SaveNames) {
            EXPECT_EQ(reopened.GetFiles().Read(name).text, "new " + name);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / ".together"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "preferences.tmp"));

    // Without the note, the temporary files of a set never count.
    folder.Write("main.tmp", "newer main");
    folder.Write("game_main.tmp", "newer game_main");
    SimulatedPlatform reopened(folder.Path());
    EXPECT_EQ(reopened.GetFiles().Read("main").text, "new main");
    EXPECT_FALSE(reopened.GetFiles().Exists("game_main.tmp"));
}

/// A disk on which one rename fails, once.
class OneFailedRenameDisk : public Disk {
public:
    explicit OneFailedRenameDisk(int renames) : _renamesLeft(renames) {}

private:
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        // Reaches zero exactly at the chosen rename and goes on below it, so later renames
        // succeed.
        if (--_renamesLeft == 0) {
            throw std::system_error(EIO, std::generic_category());
        }
        Disk::Rename(from, to);
    }

    std::atomic<int> _renamesLeft;
};

TEST(WriteTogetherTest, ASetWhoseRenameFailsWhileTheGameRunsIsFinishedBeforeItIsRead) {
    // The journal's own rename is the first; the second and third are the set's first two files.
    for (const int failing : {2, 3}) {
        SCOPED_TRACE(failing);
        const TempFolder folder;
        for (const std::string& name : SaveNames) {
            folder.Write(name, "old " + name);
        }
        OneFailedRenameDisk disk(failing);
        FolderFiles files(folder.Path(), disk);
        std::vector<NamedText> texts;
        for (const std::string& name : SaveNames) {
            texts.push_back({name, "new " + name});
        }
        // The folder is not opened again here. The set has to be completed by the running files
        // themselves before the reads below.
        files.WriteTogether(std::move(texts));
        for (const std::string& name : SaveNames) {
            EXPECT_EQ(files.Read(name).text, "new " + name);
        }
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / ".together"));
    }
}

/// Each letter has a length of its own, so a text that is cut short or mixed is none of these.
std::string WholeText(char letter) {
    // The letter's code sets the length: a is 97 and gives 388000 bytes, b gives 392000.
    return std::string(static_cast<std::size_t>(letter) * 4000, letter);
}

[[noreturn]] void WriteUntilKilled(const std::filesystem::path& folder) {
    SimulatedPlatform platform(folder);
    for (int count = 0;; ++count) {
        // Goes through the letters b to u and leaves out a, so a file of another size than the
        // first shows that the child has written.
        platform.GetFiles().Write("save", WholeText(static_cast<char>('b' + count % 20)));
    }
}

TEST(FileWriterTest, AKilledProcessLeavesAWholeFileAndNoLock) {
    const TempFolder folder;
    for (int round = 0; round < 25; ++round) {
        folder.Write("save", WholeText('a'));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Does not return, so the child cannot run on into the rest of the test.
            WriteUntilKilled(folder.Path());
        }
        while (std::filesystem::file_size(folder.Path() / "save") == WholeText('a').size()) {
            // Zero means that the child is still running. Without this check the loop would spin
            // for ever if it had died before its first write.
            ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "the writer ended by itself";
        }
        // From 0 to about 3 milliseconds, so that the kills fall at different points of a write.
        usleep(round * 130);
        kill(child, SIGKILL);
        // Waits until the child is really gone, so that it cannot write while the file is read.
        waitpid(child, nullptr, 0);

        const std::string text = SimulatedPlatform(folder.Path()).GetFiles().Read("save").text;
        ASSERT_TRUE(!text.empty() && text == WholeText(text[0])) << text.size() << " bytes in round " << round;
    }
}

TEST(LinksTest, OpensWebAddressesAndFilesThatAreThere) {
    const TempFolder folder;
    folder.Write("a page.html", "<p>A page</p>");
    const std::string file = "file://" + folder.Path().generic_string();
    const std::string page = file + "/a%20page.html";
    const std::string web = "https://a.example/?q=1&r=2";
    SimulatedLinks links;
    // Refused are raw spaces, a broken escape, a missing file, a folder and a file address without
    // a full path. The page passes because its %20 is decoded before the file is looked for.
    for (const std::string& url : {std::string(), std::string("--help"), std::string("https://a.example/ b"),
                                   std::string("ftp://a.example/"), file + "/a page.html", file + "/a%2page.html",
                                   file + "/b.html", file, std::string("file://a%20page.html"), page, web}) {
        EXPECT_EQ(links.Open(url), url == page || url == web) << url;
    }
    EXPECT_THAT(links.Opened(), ElementsAre(page, web));
}

} // namespace
} // namespace qa
