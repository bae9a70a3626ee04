/*
 * Checks how a single pattern parameter takes, refuses and reports values. The fixture builds a
 * page with one pattern and hands out a parameter by its label; a test then sets values directly
 * or by command and reads the queued updates. An accepted new value gives one update that names
 * page, pattern and parameter, while an equal value or one of a foreign type gives none.
 */
#include "engine/core/PatternTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class PatternParameterCase : public PatternTest {
protected:
    // The parameter of that label in a pattern of the kind on page 0.
    CPatternParameter& Parameter(TPatternType type, const std::string& label) {
        // Appends a page at each call, so the list has to be empty for the pattern to be on page
        // 0. A test that calls this repeatedly clears the list first.
        CPatternPage* page = PageWith({type});
        m_pattern = page->GetItem(0u);
        CPatternParameter* parameter = m_pattern->GetItem(label);
        EXPECT_NE(parameter, nullptr) << label;
        return *parameter;
    }
    // The value updates sent since the last call.
    std::vector<CCmdItem> Updates() {
        std::vector<CCmdItem> updates;
        for (const CCmdItem& item : Reports()) {
            // Reports from anything but a parameter are not filtered out; they fail the test. This
            // shows that setting a value makes neither the pattern nor the page speak up.
            EXPECT_EQ(item.GetRecepient(), TCmdRecepient::PatternParameter);
            EXPECT_EQ(item.GetCommand(), TCmdCommand::GetValue);
            updates.push_back(item);
        }
        return updates;
    }
    CPattern* m_pattern = nullptr;
};

TEST_F(PatternParameterCase, TakesAValueOfItsOwnTypeOnceAndReportsIt) {
    CPatternParameter& bounce = Parameter(patGradientScan, "Bounce");
    bounce.SetValue(CArg(true));
    std::vector<CCmdItem> updates = Updates();
    ASSERT_EQ(updates.size(), 1u);
    // The address of the update: page 0, pattern 0, and parameter 1, where Bounce sits in this
    // kind of pattern.
    EXPECT_EQ(updates[0].GetIndex(), 0);
    EXPECT_EQ(updates[0].GetIndexSub(), 0);
    EXPECT_EQ(updates[0].GetIndexSubSub(), 1);
    EXPECT_EQ(updates[0].GetArgument1(), CArg(true));
    EXPECT_TRUE(bounce.GetModified());
    EXPECT_TRUE(static_cast<bool>(bounce.GetValue()));

    // Clearing the flag makes the second call meaningful: setting an equal value must neither send
    // an update nor mark the parameter again.
    bounce.SetModified(false);
    bounce.SetValue(CArg(true));
    EXPECT_TRUE(Updates().empty());
    EXPECT_FALSE(bounce.GetModified());
}

TEST_F(PatternParameterCase, IgnoresValuesOfAnotherType) {
    // No row may be converted, however close it looks: the text "true" is not a bool, a whole
    // number is not taken for the thickness, and the text "2" does not select an input.
    struct Case {
        TPatternType type;
        const char* label;
        CArg value;
    } const cases[] = {
        {patGradientScan, "Bounce", CArg(1.0f)}, {patGradientScan, "Bounce", CArg(std::string("true"))},
        {patMatrix, "Thickness", CArg(1u)},      {patVideoCapture, "Input", CArg(std::string("2"))},
        {patImage, "Path", CArg(true)},
    };
    for (const Case& c : cases) {
        // Removes the page of the previous row, so that the new one is page 0 again.
        Manager().Clear();
        CPatternParameter& parameter = Parameter(c.type, c.label);
        // Taken from the fresh parameter, so the comparison below is against its default value.
        const CArg before = parameter.GetValue();
        parameter.SetValue(c.value);
        EXPECT_TRUE(Updates().empty()) << c.label;
        EXPECT_EQ(parameter.GetValue(), before) << c.label;
        EXPECT_FALSE(parameter.GetModified()) << c.label;
    }
}

TEST_F(PatternParameterCase, TakesATextAsAPath) {
    CPatternParameter& path = Parameter(patMovie, "Path");
    path.SetValue(CArg(std::string("clips/intro.mp4")));
    std::vector<CCmdItem> updates = Updates();
    ASSERT_EQ(updates.size(), 1u);
    // A path is the exception to the type rule: text is converted before it is stored, and the
    // update already carries the converted value.
    EXPECT_EQ(updates[0].GetArgument1().GetType(), arPath);
    EXPECT_EQ(path.GetType(), arPath);
    EXPECT_EQ(path.GetValue().GetPath(), std::filesystem::path("clips/intro.mp4"));
    path.SetValue(CArg(std::string("clips/intro.mp4")));
    // Equality is judged after the conversion, so the same path given as text or as a path object
    // is no change.
    path.SetValue(CArg(std::filesystem::path("clips/intro.mp4")));
    EXPECT_TRUE(Updates().empty());
}

TEST_F(PatternParameterCase, AnswersItsCommands) {
    CPatternParameter& text = Parameter(patTextScrolling, "Text");
    // Commands address a parameter by position, not by label, so the position is looked up first.
    const int index = text.GetIndex();
    // The argument 3 sent along with the question has no effect; the answer holds the stored text.
    std::vector<CCmdItem> items =
        Send(Command(TCmdRecepient::PatternParameter, TCmdCommand::GetValue, 0, 0, index, CArg(3u)));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].GetArgument1(), CArg(std::string("LantaraPro")));
    EXPECT_EQ(items[0].GetIndexSubSub(), index);

    items = Send(Command(TCmdRecepient::PatternParameter, TCmdCommand::GetLabel, 0, 0, index));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].GetArgument1().GetString(), "Text");

    items =
        Send(Command(TCmdRecepient::PatternParameter, TCmdCommand::SetValue, 0, 0, index, CArg(std::string("Hello"))));
    ASSERT_EQ(items.size(), 1u);
    // Setting a value by command is announced in the same form as an answer to GetValue, so a
    // listener can treat both alike.
    EXPECT_EQ(items[0].GetCommand(), TCmdCommand::GetValue);
    EXPECT_EQ(text.GetValue().GetString(), "Hello");

    // A parameter never notifies, and other commands are ignored.
    text.Notify(ncAll);
    EXPECT_TRUE(
        Send(Command(TCmdRecepient::PatternParameter, TCmdCommand::SetLabel, 0, 0, index, CArg(std::string("Other"))))
            .empty());
    // A label can be changed by command on a page, but on a parameter it is fixed.
    EXPECT_EQ(text.GetLabel(), "Text");
}

} // namespace
