#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/files/Files.h"
#include "store/Nrbf.h"
#include "store/SaveSystem.h"
#include "support/Stage.h"

namespace trunvale {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// Gives every field a value that no other has.
struct Scrambler {
    int next = 0;

    void operator()(bool* value) { *value = !*value; }
    void operator()(std::uint64_t* value) { *value = 0xFEDCBA9876543210; }
    void operator()(std::vector<bool>* array) {
        ++next;
        for (std::size_t i = 0; i < array->size(); ++i) (*array)[i] = (next >> i & 1) != 0;
    }
    void operator()(std::vector<int>* array) {
        ++next;
        array->assign(slotCount + next % 3, next);
    }
    template <class T>
    void operator()(T* value) {
        *value = static_cast<T>(++next);
    }
};

StoreFields scrambled() {
    StoreFields store;
    Scrambler scrambler;
    for (const Field& field : fieldsOf(store)) std::visit(scrambler, field.value);
    return store;
}

struct SaveFile : testing::Test, Stage {
    std::string path = SaveSystem::pathIn(folder.path());

    /// Starts the app anew on the same folder.
    DadesGuardadesManager& launch() {
        if (auto* old = world.tryFind<DadesGuardadesManager>()) old->object().remove();
        errors.clear();
        make([](Object& o) { giveDesignedValues(o.add<DadesGuardadesManager>()); });
        frames(1);
        return world.find<DadesGuardadesManager>();
    }
    DadesGuardadesManager& launchOn(const std::string& bytes) {
        EXPECT_FALSE(replaceFile(path, bytes));
        return launch();
    }
};

TEST_F(SaveFile, TheFirstLaunchIsANewGameAndWritesNothing) {
    const auto& store = launch();
    EXPECT_THAT(errors, ElementsAre("Save file not found in" + path));
    EXPECT_TRUE(fs::is_empty(folder.path()));
    EXPECT_TRUE(store.skinsActivades[Character::thief][0] && store.stagesDesbloquejats_boolArray[1]);
}

TEST_F(SaveFile, ExactlyTheSavedFieldsSurviveARestart) {
    StoreFields before = scrambled();
    static_cast<StoreFields&>(launch()) = before;
    world.find<DadesGuardadesManager>().SaveDades();
    const std::vector<Field> was = fieldsOf(before), is = fieldsOf(launch());
    ASSERT_EQ(was.size(), 230U);
    int survivors = 0;
    for (std::size_t i = 0; i < was.size(); ++i) {
        const bool same =
            std::visit([&](auto* value) { return *value == *std::get<decltype(value)>(is[i].value); }, was[i].value);
        EXPECT_EQ(same, was[i].saved) << was[i].name;
        survivors += same;
    }
    EXPECT_EQ(survivors, 208);
}

/// The file as another serialiser might write it: all arrays of a type are one, and their records come last, reversed.
std::string foreignFile() {
    const std::string ours = nrbf::write(StoreFields{});
    std::string bytes = ours.substr(0, ours.find("presentacionsRivalsFetes") + 24 + 208 + 208 + 4);
    const auto put = [&](auto... values) {
        (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    };
    StoreFields store;
    for (const Field& field : fieldsOf(store)) {
        if (!field.saved) continue;
        if (field.name == "millorTempsCapitol20" || field.name == "skinsActivades_kid_boolArray") {
            put(char{10});
        } else if (std::holds_alternative<std::vector<bool>*>(field.value)) {
            put(char{9}, 900);
        } else if (std::holds_alternative<std::vector<int>*>(field.value)) {
            put(char{9}, 77);
        } else {
            std::visit([&](auto* v) { bytes.append(sizeof *v, '\x7F'); }, field.value);
        }
    }
    put(char{15}, 77, 2, char{8}, 0, 5, char{15}, 900, 2, char{1}, false, true, char{11});
    return bytes;
}

TEST_F(SaveFile, AnotherWritersFileLoadsAndItsShortArraysAndWildNumbersAreMadeSafe) {
    auto& store = launchOn(foreignFile());
    EXPECT_THAT(errors, ElementsAre());
    EXPECT_TRUE(store.skinsDesbloquejades[Character::mum][1]);
    EXPECT_EQ(store.skinsActivades[Character::kid], std::vector<bool>(slotCount));
    EXPECT_EQ(store.millorPosicioCapitol[3][1], 5);
    EXPECT_EQ(store.millorPosicioCapitol[3].size(), slotCount);
    EXPECT_EQ(store.millorTempsCapitol[3][1], 0) << "a family without its twentieth chapter is left alone";
    EXPECT_EQ(store.monedesQueTens[Character::evil], 0x7F7F7F7F);
    store.addCoins(Character::evil, INT_MAX / 2);
    EXPECT_EQ(store.monedesQueTens[Character::evil], INT_MAX);
}

TEST_F(SaveFile, BeginsAsTheFormatSays) {
    using namespace std::string_literals;
    EXPECT_THAT(nrbf::write(StoreFields{}),
                testing::StartsWith("\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\x0C\2\0\0\0\x3F"s +
                                    "Trunvale, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null" +
                                    "\5\1\0\0\0\x0DSerializeData\xD0\0\0\0\x15intentsDePassarAnunci"s));
}

TEST_F(SaveFile, WithoutTheOldLadysSkinsItIsResetAndRewritten) {
    StoreFields old = scrambled();
    old.skinsDesbloquejades[Character::evil].clear();
    EXPECT_EQ(launchOn(nrbf::write(old)).capitolsDesbloquejats, 0);
    EXPECT_EQ(nrbf::read(*readFile(path))->skinsDesbloquejades[Character::evil].size(), slotCount);
}

TEST_F(SaveFile, AResetClearsProgressButKeepsTheLanguageAndTheDeclines) {
    auto& store = launchOn(nrbf::write(scrambled()));
    StoreFields expected;
    giveDesignedValues(expected);
    expected.idiomaGeneral = store.idiomaGeneral;
    expected.intentsDePassarAnunci = store.intentsDePassarAnunci;
    store.ResetejarValors();
    EXPECT_EQ(store.idiomaGeneral, expected.idiomaGeneral);
    EXPECT_EQ(store.intentsDePassarAnunci, expected.intentsDePassarAnunci);
    EXPECT_EQ(store.skinsActivades.values, expected.skinsActivades.values);
    EXPECT_EQ(store.monedesQueTens.values, expected.monedesQueTens.values);
    EXPECT_THAT(store.millorTempsCapitol[47], testing::Each(0));
    EXPECT_EQ(store.ticksMomentApretarAnunci + store.capitolsDesbloquejats + store.presentacionsRivalsFetes, 0U);
}

TEST_F(SaveFile, UnreadableFilesAreAllKeptFromTheNextSave) {
    for (const std::string spare : {".unreadable", ".unreadable2"}) {
        launchOn("not a save" + spare).SaveDades();
        EXPECT_THAT(errors, ElementsAre(HasSubstr("cannot be read")));
        EXPECT_EQ(readFile(path + spare), "not a save" + spare);
    }
}

TEST_F(SaveFile, NoTruncationIsTakenForASave) {
    const std::string whole = nrbf::write(scrambled());
    for (std::size_t length = 0; length < whole.size(); ++length) {
        // A copy, so that the sanitizer sees a read beyond its end.
        const std::vector<char> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        ASSERT_FALSE(nrbf::read({cut.data(), cut.size()})) << length;
    }
}

TEST_F(SaveFile, AFailedWriteLeavesTheOldProgressAndSaysSoOnce) {
    auto& store = launchOn(nrbf::write(scrambled()));
    const auto old = readFile(path);
    const auto expectFailure = [&] {
        ++store.capitolsDesbloquejats;
        store.SaveDades();
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("Could not save")));
    };

    fs::create_directory(path + ".new");
    expectFailure();
    fs::remove(path + ".new");
    EXPECT_EQ(readFile(path), old);

    fs::create_symlink("/dev/full", path + ".new");
    expectFailure();
    EXPECT_EQ(readFile(path), old);

    fs::remove(path);
    fs::create_directories(path + "/in the way");
    expectFailure();
    EXPECT_FALSE(fs::exists(path + ".new"));
}

TEST_F(SaveFile, AWriteKilledHalfwayLeavesTheOldProgress) {
    auto& store = launchOn(nrbf::write(scrambled()));
    const auto old = readFile(path);
    for (const rlim_t bytesAllowed : {rlim_t{0}, rlim_t{5000}, old->size() - 1}) {
        const pid_t child = fork();
        if (child == 0) {
            const rlimit limit{bytesAllowed, bytesAllowed}, noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, SIG_DFL);
            ++store.capitolsDesbloquejats;
            store.SaveDades();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(readFile(path), old);
    }
}

TEST_F(SaveFile, ASecondStoreIsRemovedBeforeItLoads) {
    launch().capitolTriat = 9;
    const Ref<Object> second = make([](Object& o) { o.add<DadesGuardadesManager>(); });
    frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(world.find<DadesGuardadesManager>().capitolTriat, 9);
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "acabem de fer Load!"), 1);
}

}  // namespace
}  // namespace trunvale
