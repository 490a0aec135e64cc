// The application registry and the rule filters: applications without an
// entry, masks, code sets without masks, names and groups, and hostile mask
// words.
#include "nad_fixture.h"

#include <algorithm>

namespace {

// Runs the application registry and its rule filters against small definition files written under
// EXEC. A test writes its files first, then Run_Filters scans them and applies the filters, and
// the flags and the selection are compared with lists built by All and Only. The registry is state
// shared by the whole process and a successful scan is not repeated, so a test that changes a file
// after scanning has to reset that state before the new text can count.
class Registry : public kxnad::NadTest {
protected:
    void App_File(const std::string& directory, const std::string& file, const std::string& text)
    {
        struct stat info;
        // The folder is made only when it is missing, so one test can put several files into it,
        // as "holz" does.
        if (stat(Path("EXEC/" + directory).c_str(), &info) != 0) Make_Dir("EXEC/" + directory);
        Write("EXEC/" + directory + "/" + file, text);
    }

    // A bare pointer carries no length, so count must be the number of rules of that code; as
    // vectors, whole lists are compared at once.
    static std::vector<int> Flags(const int* flags, int count)
    {
        return std::vector<int>(flags, flags + count);
    }

    static std::vector<int> All(int count, int value = 1) { return std::vector<int>(count, value); }

    // The indices count from 0 and are not checked, so each must be below count: Only(4, {0, 2})
    // gives 1 0 1 0.
    static std::vector<int> Only(int count, std::initializer_list<int> shown)
    {
        std::vector<int> flags(count, 0);
        for (int k : shown) flags[k] = 1;
        return flags;
    }

    // Names must be given in capitals: the registry holds «kx-Ec3k5» as KX-EC3K5 and the folder
    // statik as STATIK. The result points into the registry's own selection, or is null when no
    // name matches.
    static const NAD_App_Entry* Entry(const char* name)
    {
        const NAD_App_Selection* s = NAD_App_Get_Selection();
        for (int i = 0; i < s->count; i++) {
            if (std::string(s->entries[i].name) == name) return &s->entries[i];
        }
        return nullptr;
    }

    void Run_Filters()
    {
        NAD_App_Scan();
        NAD_EC2_Rule_Filter();
        NAD_EC3_Rule_Filter();
        NAD_EC5_Rule_Filter();
        NAD_EC9_Rule_Filter();
    }
};

// The file registers number 300, so the count is 1, but the running program's number 180 has no
// entry: the current number is 0 and nothing is hidden.
TEST_F(Registry, WithoutAnEntryEveryRuleIsShown)
{
    App_File("OTHER", "APP0300.DEF", "#NADS -1\n 0 0 0 0 0 0 0 0 0 0\n");
    Run_Filters();
    EXPECT_EQ(NAD_App_Current(), 0);
    EXPECT_EQ(NAD_App_Has_Masks(), 1);
    EXPECT_EQ(NAD_App_Rule_Visible(3, 5), 1);
    EXPECT_EQ(Flags(NAD_EC3_Show_Flags(), NAD_EC3_RULES), All(NAD_EC3_RULES));
    EXPECT_EQ(Flags(NAD_EC9_Show_Flags(), NAD_EC9_RULES), All(NAD_EC9_RULES));
    EXPECT_EQ(Flags(NAD_EC2_Show_Flags(), NAD_EC2_RULES), All(NAD_EC2_RULES));
    EXPECT_EQ(Flags(NAD_EC5_Show_Flags(), NAD_EC5_RULES), All(NAD_EC5_RULES));
    const NAD_App_Selection* s = NAD_App_Get_Selection();
    EXPECT_EQ(s->count, 1);
    EXPECT_EQ(s->code_set, NAD_APP_ALL_CODES);
    EXPECT_EQ(s->show_all, 1);
    EXPECT_EQ(s->optimise, 0);
    EXPECT_EQ(s->enabled, 1);
}

TEST_F(Registry, MasksOfTheRunningProgram)
{
    App_File("KXEC3K5", "APP0180.DEF",
             "#NAME\n«kx-Ec3k5»\n#NADS -1\n 0 0 0 1111000000 0 0 0 0 0 101\n#SERVICE\n«Nachweis»\n");
    Run_Filters();
    EXPECT_EQ(NAD_App_Current(), 180);
    EXPECT_EQ(NAD_App_Has_Masks(), 1);
    const NAD_App_Selection* s = NAD_App_Get_Selection();
    // Word k of the ten after "#NADS -1" belongs to code k and sets bit k. Here words 3 and 9 are
    // masks, giving 2^3 + 2^9 = 520; a lone "0" is no mask and leaves a null pointer.
    EXPECT_EQ(s->code_set, 8 + 512);
    EXPECT_EQ(s->optimise, 1);
    EXPECT_EQ(Flags(NAD_EC3_Show_Flags(), NAD_EC3_RULES), Only(NAD_EC3_RULES, {0, 1, 2, 3}));
    EXPECT_EQ(Flags(NAD_EC9_Show_Flags(), NAD_EC9_RULES), Only(NAD_EC9_RULES, {0, 2}));
    // Codes without a mask show every rule; of two value sets one stays shown.
    EXPECT_EQ(Flags(NAD_EC5_Show_Flags(), NAD_EC5_RULES), All(NAD_EC5_RULES));
    // Code 2 has no mask and code 11 lies beyond the ten words, so both show their rules; a
    // negative rule index is hidden even though code 3 has a mask.
    EXPECT_EQ(NAD_App_Rule_Visible(2, 31), 1);
    EXPECT_EQ(NAD_App_Rule_Visible(11, 0), 1);
    EXPECT_EQ(NAD_App_Rule_Visible(3, -1), 0);
    const NAD_App_Entry* entry = Entry("KX-EC3K5");
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->group, "Nachweis");
    EXPECT_EQ(entry->app_number, 180);
    EXPECT_EQ(entry->has_masks, 1);
    EXPECT_EQ(entry->masks[0], nullptr);
    EXPECT_STREQ(entry->masks[9], "101");
}

TEST_F(Registry, ShortMasksHideTheRulesBeyondThem)
{
    App_File("KX", "APP0180.DEF", "#NADS -1\n 1 0 0 11 0 0 0 0 0 0\n");
    Run_Filters();
    EXPECT_EQ(Flags(NAD_EC3_Show_Flags(), NAD_EC3_RULES), Only(NAD_EC3_RULES, {0, 1}));
    EXPECT_EQ(NAD_App_Rule_Visible(0, 0), 1);   // the word "1" is a mask of one rule
    EXPECT_EQ(NAD_App_Rule_Visible(0, 1), 0);
    EXPECT_EQ(NAD_App_Get_Selection()->code_set, 1 + 8);
    // A mask that hides both value sets of EC2 keeps set A.
    kxnad::Reset_Annex_State();
    // Unlike a lone "0", a word of 33 zeros is a mask and hides rules; rule 30 is shown all the
    // same.
    App_File("KX", "APP0180.DEF", "#NADS -1\n 0 0 " + std::string(33, '0') + " 0 0 0 0 0 0 0\n");
    Run_Filters();
    EXPECT_EQ(Flags(NAD_EC2_Show_Flags(), NAD_EC2_RULES), Only(NAD_EC2_RULES, {30}));
}

// A number other than -1 is the code set itself, here 8 = 2^3, and no masks follow. Each filter
// then makes its own choice: EC3 shows nothing, EC2 three rules, EC5 and EC9 everything.
TEST_F(Registry, CodeSetWithoutMasks)
{
    App_File("KX", "APP0180.DEF", "#NADS 8\n");
    Run_Filters();
    EXPECT_EQ(NAD_App_Current(), 180);
    EXPECT_EQ(NAD_App_Has_Masks(), 0);
    EXPECT_EQ(Flags(NAD_EC3_Show_Flags(), NAD_EC3_RULES), All(NAD_EC3_RULES, 0));
    EXPECT_EQ(Flags(NAD_EC9_Show_Flags(), NAD_EC9_RULES), All(NAD_EC9_RULES));
    EXPECT_EQ(Flags(NAD_EC2_Show_Flags(), NAD_EC2_RULES), Only(NAD_EC2_RULES, {0, 2, 30}));
    EXPECT_EQ(Flags(NAD_EC5_Show_Flags(), NAD_EC5_RULES), All(NAD_EC5_RULES));
    EXPECT_EQ(NAD_App_Get_Selection()->code_set, 8);
}

TEST_F(Registry, NamesGroupsAndIgnoredFiles)
{
    App_File("statik", "APP0181.DEF", "#NADS 4\n#GROUP\nskipped line\n«Bemessung»\n#SERVICE\n«Dienst»\n");
    App_File("holz", "APP0182.DEF", "#NADS 32\n#NAME\n«Holz-Pro»\n");
    // This file and the next four give no entry: code set 0, no #NADS line, a number that is not
    // digits, number 0, and a name of another form.
    App_File("holz", "APP0183.DEF", "#NADS 0\n");
    App_File("holz", "APP0184.DEF", "nothing\n");
    App_File("holz", "APPX.DEF", "#NADS 4\n");
    App_File("holz", "APP0000.DEF", "#NADS 4\n");
    App_File("holz", "README", "#NADS 4\n");
    NAD_App_Scan();
    EXPECT_EQ(NAD_App_Get_Selection()->count, 2);
    const NAD_App_Entry* statik = Entry("STATIK");
    ASSERT_NE(statik, nullptr);
    EXPECT_STREQ(statik->group, "Bemessung");
    EXPECT_EQ(statik->code_set, 4);
    EXPECT_EQ(statik->has_masks, 0);
    const NAD_App_Entry* holz = Entry("HOLZ-PRO");
    ASSERT_NE(holz, nullptr);
    EXPECT_STREQ(holz->group, "Bauteil");
    EXPECT_EQ(holz->app_number, 182);
    EXPECT_EQ(NAD_App_Current(), 0);   // 180 has no entry
}

TEST_F(Registry, HostileMaskWords)
{
    std::string long_word(500, '1');
    // The zero lies behind the 127 characters kept, so the stored mask is all ones; rule 126 is
    // the last one it shows.
    long_word[200] = '0';
    App_File("KX", "APP0180.DEF", "#NADS -1\n " + long_word + " 0 0 1100\n");
    Run_Filters();
    const NAD_App_Entry* entry = Entry("KX");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(std::string(entry->masks[0]), std::string(127, '1'));
    EXPECT_STREQ(entry->masks[3], "1100");   // the long word took one code only
    EXPECT_EQ(entry->masks[4], nullptr);     // missing words: no mask
    EXPECT_EQ(Flags(NAD_EC3_Show_Flags(), NAD_EC3_RULES), Only(NAD_EC3_RULES, {0, 1}));
    EXPECT_EQ(NAD_App_Rule_Visible(0, 126), 1);
    EXPECT_EQ(NAD_App_Rule_Visible(0, 127), 0);
}

TEST_F(Registry, ScanWaitsForExec)
{
    // A scan without EXEC does not use up the one read of the run, so the scan after setenv still
    // finds the file.
    unsetenv("EXEC");
    NAD_App_Scan();
    EXPECT_EQ(NAD_App_Get_Selection()->count, 0);
    App_File("KX", "APP0180.DEF", "#NADS 8\n");
    setenv("EXEC", Path("EXEC").c_str(), 1);
    NAD_App_Scan();
    EXPECT_EQ(NAD_App_Get_Selection()->count, 1);
    EXPECT_EQ(NAD_App_Current(), 180);
    NAD_App_Scan();   // once per run
    EXPECT_EQ(NAD_App_Get_Selection()->count, 1);
}

// The registry is read once per run, whatever EXEC holds: an EXEC with the
// programs only (no subdirectory, as in the batch run) used to be listed again
// at every read of the annex in force, twice for each load combination.
TEST_F(Registry, ExecIsListedOncePerRun)
{
    struct Case { const char* what; bool subdirectory; };
    // The case without a folder must come first, since both write into the same EXEC and the
    // folder KX would remain.
    const Case cases[] = { { "programs only", false }, { "one application folder", true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NAD_App_Reset();
        Write("EXEC/kx-ec3k5", "program\n");
        if (c.subdirectory) App_File("KX", "APP0180.DEF", "#NADS 8\n");
        for (int combination = 0; combination < 5; combination++) {
            NAD_Get_EC3();
            NAD_Get_Name();
            NAD_App_Scan();
        }
        EXPECT_EQ(1, NAD_App_Listings());
        // With no entry found the count stays 0, yet EXEC was listed once only: an empty result
        // also counts as read.
        EXPECT_EQ(c.subdirectory ? 1 : 0, NAD_App_Get_Selection()->count);
    }
    NAD_App_Reset();
    EXPECT_EQ(0, NAD_App_Listings());
}

}  // namespace
