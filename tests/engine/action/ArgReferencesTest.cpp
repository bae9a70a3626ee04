/*
 * Arguments that point to an action or actionlist must survive the loss of their target by keeping
 * its labels as text, and must find it again from that text. Dereference turns a pointer into
 * text, and RefreshReferences looks the text up in a manager and fills the pointers in. The tests
 * go both ways, through partial matches, and through a save and load into a second manager.
 */
#include "engine/action/ArgReferences.h"

#include "app/Arg.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/Actionlist.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

namespace arg_references_test {

// Both lists hold an action labelled "Go", and "Other" is added first. A lookup that ignored the
// list part of "Show-1 - Go" could therefore settle on the wrong one.
struct ActionFixture : testing::Test {
    void SetUp() override {
        other = manager.Add();
        other->SetLabel("Other");
        other->Add()->SetLabel("Go");
        show = manager.Add();
        show->SetLabel("Show-1");
        stop = show->Add();
        stop->SetLabel("Stop");
        go = show->Add();
        go->SetLabel("Go");
    }

    CActionManager manager;
    CActionlist* other = nullptr;
    CActionlist* show = nullptr;
    CAction* stop = nullptr;
    CAction* go = nullptr;
};

TEST_F(ActionFixture, DereferenceKeepsTheLabels) {
    CArg action(go);
    EXPECT_EQ(action.GetType(), arAction);
    EXPECT_EQ(action.GetAction(), go);
    EXPECT_EQ(action.GetActionlist(), nullptr);
    EXPECT_EQ(action.GetString(), "");

    // Only the exact action the argument points to has an effect. Another action or a null pointer
    // leaves the reference as it was.
    argreferences::Dereference(action, stop);
    EXPECT_EQ(action.GetAction(), go);
    argreferences::Dereference(action, static_cast<const CAction*>(nullptr));
    EXPECT_EQ(action.GetAction(), go);
    argreferences::Dereference(action, go);
    EXPECT_EQ(action.GetString(), "Show-1 - Go");
    EXPECT_EQ(action.GetAction(), nullptr);
    EXPECT_EQ(action.GetActionlist(), nullptr);

    // Split at " - ", not at the minus inside the label; letter case does not matter.
    action.SetString("SHOW-1 - go");
    argreferences::RefreshReferences(action, &manager);
    EXPECT_EQ(action.GetActionlist(), show);
    EXPECT_EQ(action.GetAction(), go);

    // An actionlist argument uses its whole text as the label. Its text starts as "show-1" and
    // ends as "Show-1", since Dereference writes the list's own spelling.
    CArg list(arActionlist);
    list.SetString("show-1");
    argreferences::RefreshReferences(list, &manager);
    EXPECT_EQ(list.GetActionlist(), show);
    argreferences::Dereference(list, other);
    EXPECT_EQ(list.GetActionlist(), show);
    argreferences::Dereference(list, show);
    EXPECT_EQ(list.GetActionlist(), nullptr);
    EXPECT_EQ(list.GetString(), "Show-1");
    // The text still names an existing list, but without a manager nothing can be looked up.
    argreferences::RefreshReferences(list, nullptr);
    EXPECT_EQ(list.GetActionlist(), nullptr);
}

TEST_F(ActionFixture, RefreshFindsLabelsOnlyOnceTheyExist) {
    CArg list(arActionlist);
    list.LoadFromString("Later");
    argreferences::RefreshReferences(list, &manager);
    EXPECT_EQ(list.GetActionlist(), nullptr);
    CArg action(arAction);
    action.LoadFromString("Later - Cue");
    argreferences::RefreshReferences(action, &manager);
    EXPECT_EQ(action.GetAction(), nullptr);

    CActionlist* later = manager.Add();
    later->SetLabel("later");
    argreferences::RefreshReferences(list, &manager);
    EXPECT_EQ(list.GetActionlist(), later);
    argreferences::RefreshReferences(action, &manager);
    // Half a match is kept: the list is found while the action is still null. A later refresh
    // completes it once "Cue" exists.
    EXPECT_EQ(action.GetActionlist(), later);
    EXPECT_EQ(action.GetAction(), nullptr);
    CAction* cue = later->Add();
    cue->SetLabel("Cue");
    argreferences::RefreshReferences(action, &manager);
    EXPECT_EQ(action.GetAction(), cue);

    // Without " - " an Action text finds nothing; other types are left alone.
    CArg bare(arAction);
    bare.SetString("Show-1");
    argreferences::RefreshReferences(bare, &manager);
    EXPECT_EQ(bare.GetActionlist(), nullptr);
    // The text equals a list's label, yet this argument holds plain text, so its type keeps it
    // from being looked up.
    CArg text("Show-1");
    argreferences::RefreshReferences(text, &manager);
    EXPECT_EQ(text.GetActionlist(), nullptr);
}

TEST_F(ActionFixture, DeletingAnActionlistThenReloading) {
    CArg action(go);
    // The action system dereferences the actions of a list before the list.
    for (unsigned i = 0; i < show->GetCount(); ++i) {
        argreferences::Dereference(action, show->GetItem(i));
    }
    // "Go" already became text in the loop, so this call finds no pointer and must leave that text
    // alone.
    argreferences::Dereference(action, show);
    EXPECT_EQ(action.GetString(), "Show-1 - Go");
    EXPECT_EQ(action.GetAction(), nullptr);

    TiXmlElement parent("task");
    action.Save(&parent);
    // A separate manager with new objects means a match can come only from the saved text.
    CActionManager reloaded;
    CActionlist* list = reloaded.Add();
    list->SetLabel("Show-1");
    list->Add()->SetLabel("Stop");
    CAction* again = list->Add();
    again->SetLabel("Go");
    CArg loaded;
    loaded.Load(parent.FirstChildElement());
    argreferences::RefreshReferences(loaded, &reloaded);
    EXPECT_EQ(loaded.GetType(), arAction);
    EXPECT_EQ(loaded.GetAction(), again);
    EXPECT_EQ(loaded.GetActionlist(), list);
}

} // namespace arg_references_test

TEST(ArgReferences, ActionsCompareByTheirTextNotTheirReferences) {
    CActionManager manager;
    CActionlist* list = manager.Add();
    // The arguments start from two different actions, so equality below can only come from the
    // equal text.
    CArg a(list->Add());
    CArg b(list->Add());
    a.SetString("Show - Go");
    b.SetString("Show - Go");
    EXPECT_EQ(a, b);
    b.SetString("Show - Stop");
    EXPECT_NE(a, b);
}
