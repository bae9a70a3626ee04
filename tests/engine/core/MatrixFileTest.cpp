// The matrix's section of the show file and its member list file.

#include "MatrixTestSupport.h"

#include <tinyxml.h>

#include <fstream>
#include <string>
#include <vector>

// Adds files in the test's home folder and a text form of the member list, so that a whole list is
// compared in one expectation and a failure prints it readably.
class MatrixFileTest : public MatrixTest {
protected:
    std::filesystem::path File(const std::string& name) const { return m_home / name; }
    void Write(const std::string& name, const std::string& content) const {
        // Binary mode keeps the line ends as given, which the carriage return case needs. The
        // temporary stream closes at the end of the statement, so the content is on disk before
        // Import opens the file.
        std::ofstream(File(name), std::ios::binary) << content;
    }
    // "label x y rotation" of every member.
    std::vector<std::string> Members() {
        std::vector<std::string> members;
        for (unsigned i = 0; i < Matrix().GetCountMember(); ++i) {
            const CMatrixMember* m = Matrix().GetItemMember(i);
            members.push_back(m->GetLabel() + " " + std::to_string(m->GetX()) + " " + std::to_string(m->GetY()) + " " +
                              std::to_string(m->GetRotation()));
        }
        return members;
    }
    // Coordinates count from zero here, whereas the member list file counts them from one.
    CMatrixMember* Place(const std::string& label, int x, int y, unsigned rotation) {
        CMatrixMember* member = Matrix().AddMember(label, true);
        member->SetX(x);
        member->SetY(y);
        member->SetRotation(rotation);
        return member;
    }
};

TEST_F(MatrixFileTest, TheSectionComesBackAsItWasSaved) {
    Matrix().SetWidth(30);
    Matrix().SetHeight(12);
    Matrix().SetMix(mxPriority);
    CMatrixLayer* layer = Matrix().AddLayer();
    layer->SetPosition(CPoint(-2, 3));
    layer->SetWidth(1024);
    layer->SetHeight(2);
    COrvelImage mask(1024, 2, CColour8(1, 2, 3, 4));
    // The last pixel differs from all others, so a lost tail or swapped rows and columns would
    // show in the comparison.
    mask.SetPixel(1023u, 1u, CColour8(9, 8, 7, 6));
    // The mask comes after the width and height, because a new size clears it.
    layer->SetMask(mask);
    Matrix().AddLayer()->SetLabel("Back");
    Place("Spot", 4, 5, 90);
    Place("Wash", 2, 0, 0);
    TiXmlElement section("matrix");
    Matrix().Save(&section);
    EXPECT_FALSE(Matrix().GetModified());
    EXPECT_STREQ(section.Attribute("mix"), "Priority");

    Matrix().Clear();
    // Moves the mix away from the saved one; otherwise the check below could pass without Load
    // having read it.
    Matrix().SetMix(mxBlend);
    Reports();
    Matrix().Load(&section);
    EXPECT_FALSE(Matrix().GetModified());
    EXPECT_EQ(Matrix().GetWidth(), 30u);
    EXPECT_EQ(Matrix().GetHeight(), 12u);
    EXPECT_EQ(Matrix().GetMix(), mxPriority);
    ASSERT_EQ(Matrix().GetCountLayer(), 2u);
    const CMatrixLayer* read = Matrix().GetItemLayer(0u);
    EXPECT_EQ(read->GetLabel(), "Layer01");
    EXPECT_EQ(read->GetPosition(), CPoint(-2, 3));
    EXPECT_EQ(read->GetMask(), mask);
    EXPECT_EQ(Matrix().GetItemLayer(1u)->GetLabel(), "Back");
    EXPECT_EQ(Members(), (std::vector<std::string>{"Spot 4 5 90", "Wash 2 0 0"}));
    // One notice for each list.
    const std::vector<std::string> trace = Trace(Reports());
    // Two members and two layers were loaded, yet each of the two codes appears once and not per
    // entry.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "134:0:87"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "134:0:88"), 1);
}

TEST_F(MatrixFileTest, OlderFilesKeepTheirMembersDirectlyInTheSection) {
    TiXmlDocument document;
    document.Parse("<matrix width='8' height='4' mix='blend'>"
                   "<member x='1' y='2' rotation='90'>A</member>"
                   "<member x='3' y='0' rotation='0'>B</member>"
                   "</matrix>");
    // The document owns the element it hands out, so it has to outlive the call.
    Matrix().Load(document.RootElement());
    EXPECT_EQ(Matrix().GetWidth(), 8u);
    EXPECT_EQ(Members(), (std::vector<std::string>{"A 1 2 90", "B 3 0 0"}));
}

TEST_F(MatrixFileTest, SizesThatDoNotReadAreSkippedAndTheRestLoads) {
    TiXmlDocument document;
    // Each kind of value has one that fails and one that reads. The height of -5 turns into
    // 4294967291 as an unsigned 32-bit number, far above the limit.
    document.Parse("<matrix width='wide' height='-5' mix='Priority'>"
                   "<layers><layer label='L' x='a' y='1' width='5' height='3'/></layers>"
                   "<members><member x='z' y='2' rotation='r'>M</member></members>"
                   "</matrix>");
    Matrix().Load(document.RootElement());
    // The text is no number, so the width stays at the 20 of a fresh matrix.
    EXPECT_EQ(Matrix().GetWidth(), 20u);
    // A negative number wraps around and is clamped.
    EXPECT_EQ(Matrix().GetHeight(), 1024u);
    EXPECT_EQ(Matrix().GetMix(), mxPriority);
    ASSERT_EQ(Matrix().GetCountLayer(), 1u);
    // The x is skipped and stays 0, while the y beside it is still taken.
    EXPECT_EQ(Matrix().GetItemLayer(0u)->GetPosition(), CPoint(0, 1));
    EXPECT_EQ(Matrix().GetItemLayer(0u)->GetWidth(), 5u);
    EXPECT_EQ(Members(), (std::vector<std::string>{"M 0 2 0"}));
}

TEST_F(MatrixFileTest, LoadingReadsAtMostTheGuisNumberOfLayers) {
    std::string text = "<matrix><layers>";
    for (int i = 0; i < 40; ++i) {
        text += "<layer width='4' height='4'/>";
    }
    text += "</layers></matrix>";
    TiXmlDocument document;
    document.Parse(text.c_str());
    Matrix().Load(document.RootElement());
    // The file offers 40 layers, so this shows the limit only as long as c_max_layers is below
    // that.
    EXPECT_EQ(Matrix().GetCountLayer(), CBaseMatrix::c_max_layers);
}

TEST_F(MatrixFileTest, ExportThenImportRecreatesTheMembers) {
    Place("Spot", 4, 5, 90);
    Place("Wash", 3, 0, 0);
    Place("Bar", 0, 9, 270);
    Matrix().Export(File("members.csv"));
    // Spot at 4, 5 is written as 5, 6, since the file counts from one. Records are parted by a
    // comma and a line feed; the last one has neither after it.
    EXPECT_EQ(ReadTextFile(File("members.csv")), "Spot,5,6,90,\nWash,4,1,0,\nBar,1,10,270");
    EXPECT_FALSE(std::filesystem::exists(File("members.csv.tmp")));
    const std::vector<std::string> placed = Members();
    // With the members gone, Import has to create them and not merely update what is there.
    Matrix().ClearMembers();
    Reports();
    Matrix().Import(File("members.csv"));
    EXPECT_EQ(Members(), placed);
    const std::vector<std::string> trace = Trace(Reports());
    // Three members came in with a single notice.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "134:0:87"), 1);

    // A shorter file deletes the surplus; by command this time.
    Write("short.csv", "Wash,1,1,0");
    Matrix().Receive(Command(TCmdRecepient::Matrix, TCmdCommand::ccImport, CArg(File("short.csv").string())));
    // One record leaves one member of the three, and its 1, 1 becomes 0, 0.
    EXPECT_EQ(Members(), (std::vector<std::string>{"Wash 0 0 0"}));
    // Missing files and unwritable paths change nothing.
    Matrix().Import(File("missing.csv"));
    // The folder does not exist, so the file cannot be written; the call simply returns and the
    // member stays.
    Matrix().Export(File("no folder") / "x.csv");
    EXPECT_EQ(Matrix().GetCountMember(), 1u);
    Matrix().ClearMembers();
    Matrix().Export(File("empty.csv"));
    // No members give no text at all, not even a line feed.
    EXPECT_EQ(ReadTextFile(File("empty.csv")), "");
}

TEST_F(MatrixFileTest, ImportTakesOddRecordsFieldByField) {
    struct SCase {
        const char* name;
        std::string content;
        std::vector<std::string> members;
    };
    const std::string big(1 << 20, 'x');
    // A field that does not read leaves its value at 0 and the fields after it still count:
    // "A,x,3,y" gives x 0, y 2 and rotation 0. 4294967296 is one more than 32 bits can hold. In
    // that same record the rotation of 12 ends as 0, unlike the 90, 180 and 270 elsewhere.
    const SCase cases[] = {
        // The empty line makes an unlabelled member; the records after it
        // still make theirs.
        {"empty lines take their index", "A,2,2,0,\n\nC,3,3,0\nD,4,4,0", {"A 1 1 0", " 0 0 0", "C 2 2 0", "D 3 3 0"}},
        {"an empty last line is no record", "A,2,2,0,\n", {"A 1 1 0"}},
        {"commas only", ",,,,\n,", {" 0 0 0", " 0 0 0"}},
        {"non-numeric fields", "A,x,3,y", {"A 0 2 0"}},
        {"beyond 32 bits the value stays", "A,4294967296,99999999999,12", {"A 0 0 0"}},
        {"no line feed at the end", "A,1,1,90\nB,2,2,180", {"A 0 0 90", "B 1 1 180"}},
        {"a carriage return before the line feed", "A,1,1,270\r\nB,2,2,90\r\n", {"A 0 0 270", "B 1 1 90"}},
        {"a field of a megabyte", big + ",1,1,0", {big + " 0 0 0"}},
    };
    for (const SCase& c : cases) {
        // A value that does not read stays as it was, so members left from the case before could
        // lend theirs to this one.
        Matrix().ClearMembers();
        Write("case.csv", c.content);
        Matrix().Import(File("case.csv"));
        EXPECT_EQ(Members(), c.members) << c.name;
    }
}

TEST_F(MatrixFileTest, AMillionRecordsStopAtTheMostMembersAMatrixHolds) {
    std::string content;
    // The longest record, "m999999,1,1,0" with its line feed, has 14 characters, so the string
    // does not have to grow while it is filled.
    content.reserve(14u * 1000000u);
    for (unsigned i = 0; i < 1000000; ++i) {
        content += "m" + std::to_string(i) + ",1,1,0\n";
    }
    Write("many.csv", content);
    Matrix().Import(File("many.csv"));
    EXPECT_EQ(Matrix().GetCountMember(), CBaseMatrix::c_max_members);
    // Label and index agree, so the records kept are the first ones of the file, in order and
    // without gaps.
    EXPECT_EQ(Matrix().GetItemMember(2047u)->GetLabel(), "m2047");
}
