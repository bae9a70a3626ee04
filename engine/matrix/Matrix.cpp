/*
 * Combines the layers into one picture each clock and hands that picture to the members and the
 * mirror when it differs from the last one. Commands enter through Receive, which sends them to
 * the matrix itself, a member or a layer; edits to the lists or the size mark the matrix modified
 * and send a notice upwards. Members and layers live in two owning lists whose order is the index
 * that commands use, so adding, moving or removing shifts later indexes. The show-file section is
 * XML and replaces the whole content on loading, while the member list file is plain text applied
 * record by record to the members already there.
 */
#include "engine/matrix/Matrix.h"

#include "app/App.h"
#include "app/CmdMacro.h"
#include "base/Tvar.h"
#include "engine/common/EngineRoot.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/matrix/MatrixCommands.h"
#include "engine/matrix/MatrixContext.h"
#include "engine/matrix/MatrixLayer.h"
#include "engine/matrix/MatrixMember.h"
#include "engine/matrix/PatternCommands.h"
#include "engine/matrix/PatternLists.h"
#include "engine/matrix/SelectionLayer.h"

#include <tinyxml.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace {

// The fields of a member list record, in their order.
enum TMatrixImportField : unsigned {
    mifLabel,
    mifX,
    mifY,
    mifRotation,
};

// A move of more steps than this is taken for a mistake and ignored.
constexpr int c_matrix_max_steps = 511;

// The steps of a move command: the argument truncated toward zero; NaN and
// values beyond any list give 0 without a conversion that could overflow.
int MatrixMoveSteps(const CArg& argument) {
    const float steps = argument;
    // Written as a negated range test because comparisons with NaN are false, so NaN takes the
    // zero branch too. 3.9 gives 3 and -3.9 gives -3; 600 passes here, but MoveInList then refuses
    // it as more than 511 steps.
    if (!(steps > -1024.0f && steps < 1024.0f)) {
        return 0;
    }
    return static_cast<int>(steps);
}

unsigned MatrixClampSize(unsigned value, unsigned low, unsigned high) {
    return std::clamp(value, low, high);
}

// "%u" of a size attribute: blanks, a sign, digits; a negative number wraps
// around (and is clamped later). False without digits.
bool MatrixReadSize(const char* text, unsigned& value) {
    long long number = 0;
    if (!tvar::ReadLeadingInteger(text, 10, number)) {
        return false;
    }
    // "-1" becomes 4294967295, which the size setters clamp to the largest size. Positive numbers
    // beyond 32 bits are held at UINT32_MAX first, so they also end as the largest size instead of
    // wrapping to a small one.
    value = number < 0 ? static_cast<uint32_t>(number) : static_cast<uint32_t>(std::min<long long>(number, UINT32_MAX));
    return true;
}

// A field of the member list file as "%u" reads it (blanks, a sign, digits;
// what follows is ignored). A number beyond 32 bits does not read.
bool MatrixImportNumber(const std::string& field, uint32_t& value) {
    size_t at = 0;
    while (at < field.size() && (field[at] == ' ' || field[at] == '\t')) {
        ++at;
    }
    bool negative = false;
    if (at < field.size() && (field[at] == '+' || field[at] == '-')) {
        negative = field[at] == '-';
        ++at;
    }
    uint64_t number = 0;
    const size_t first = at;
    for (; at < field.size() && field[at] >= '0' && field[at] <= '9'; ++at) {
        number = number * 10 + static_cast<uint64_t>(field[at] - '0');
        // Tested after each digit, so number is at most UINT32_MAX before the next multiplication
        // by ten and the 64-bit sum cannot overflow, however long the field is.
        if (number > UINT32_MAX) {
            return false;
        }
    }
    // An empty field or a lone sign ends here with value untouched; ImportRecord then leaves the
    // member's old value alone.
    if (at == first) {
        return false;
    }
    // The subtraction is unsigned and wraps: "-5" gives 4294967291, the same bits as -5 in 32-bit
    // two's complement.
    value = negative ? static_cast<uint32_t>(0u - static_cast<uint32_t>(number)) : static_cast<uint32_t>(number);
    return true;
}

} // namespace

CMatrix::CMatrix(const SMatrixContext& context)
    : CEnginePart(context.root, TCmdRecepient::Matrix), CFixtureLayers(m_layers), m_context(&context) {
    m_fixtures = context.fixtures;
    // The setters give the picture its pixels and may raise the modified flag on the way, so the
    // flag is reset last and a new matrix starts unmodified.
    SetWidth(c_default_width);
    SetHeight(c_default_height);
    m_modified = false;
}

// The lists are emptied here and not left to their own destructors: a layer that goes asks the
// matrix for its index, and the clears send notices, so both need a matrix that is still whole.
CMatrix::~CMatrix() {
    ClearMembers();
    ClearLayers();
}

// ---------------------------------------------------------------- wiring

void CMatrix::SetManagers() {
    // The context is filled in once the parts are made, so pointers that were null at construction
    // are picked up here.
    m_fixtures = m_context->fixtures;
    m_selection_layer = m_context->selection_layer;
}

// The lists go before the links: the notice of ClearLayers makes the fixture manager refresh its
// view of the layers, which needs m_fixtures to be still set.
void CMatrix::ClearManagers() {
    ClearMembers();
    ClearLayers();
    m_fixtures = nullptr;
    m_selection_layer = nullptr;
}

void CMatrix::Clear() {
    ClearMembers();
    ClearLayers();
    SetWidth(c_default_width);
    SetHeight(c_default_height);
}

bool CMatrix::GetModified() const {
    // The matrix's own flag covers its lists and properties; an edit inside a member or layer
    // raises only that object's flag, so both lists are asked as well.
    return m_modified || PatternListModified(m_members) || PatternListModified(m_layers);
}

void CMatrix::SetModified(bool modified) {
    m_modified = modified;
    if (!modified) {
        PatternListClearModified(m_members);
        PatternListClearModified(m_layers);
    }
}

void CMatrix::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::Matrix, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
    // Layers are fixtures too, so a change of their list also concerns the fixture manager; a
    // change of the member list does not. The pointer is null until it has been wired and again
    // after ClearManagers.
    if ((code == ncListLayer || code == ncAll) && m_fixtures != nullptr) {
        m_fixtures->RefreshMatrixLayer();
    }
}

// ---------------------------------------------------------------- members

CMatrixMember* CMatrix::GetItemMember(const std::string& label) const {
    for (CMatrixMember* member : m_members) {
        if (tvar::EqualsIC(member->GetLabel(), label)) {
            return member;
        }
    }
    return nullptr;
}

CMatrixMember* CMatrix::AddMember(const std::string& label, bool silent, int position) {
    // The label search also matches empty labels, so an unlabelled member makes the empty label
    // taken. The loaders add members with an empty label and count on Load to give each its own
    // before the next is added.
    if (GetItemMember(label) != nullptr || GetItemLayer(label) != nullptr || m_members.size() >= c_max_members) {
        return nullptr;
    }
    const size_t count = m_members.size();
    // With 5 members, position 2 inserts at index 2, while -1, 5 or 9 append at index 5.
    const size_t at = position >= 0 && static_cast<size_t>(position) < count ? static_cast<size_t>(position) : count;
    CMatrixMember* member = m_members.Insert(at, std::make_unique<CMatrixMember>(this, *m_context, label));
    m_modified = true;
    if (!silent) {
        Notify(ncListMember);
    }
    return member;
}

void CMatrix::Remove(const CMatrixMember* member) {
    if (m_members.Remove(member)) {
        Notify(ncListMember);
        m_modified = true;
    }
}

void CMatrix::ClearMembers() {
    // Clearing an empty list neither notifies nor marks the matrix modified, so repeated clears
    // have no effect.
    if (m_members.empty()) {
        return;
    }
    m_members.ClearReverse();
    Notify(ncListMember);
    m_modified = true;
}

// Carries the item along by swapping neighbours, so the others keep their relative order. With 4
// items, moving index 1 by 5 swaps it to 2 and then 3, stops there and returns true. Moving index
// 3 by 1 swaps nothing and returns false, and the callers then neither notify nor set the modified
// flag.
template <class TList, class T> bool CMatrix::MoveInList(TList& list, const T* item, int steps) {
    int at = list.IndexOf(item);
    if (at < 0 || steps == 0 || steps < -c_matrix_max_steps || steps > c_matrix_max_steps) {
        return false;
    }
    const int step = steps < 0 ? -1 : 1;
    const int last = static_cast<int>(list.GetCount()) - 1;
    bool moved = false;
    for (int n = std::abs(steps); n > 0 && at + step >= 0 && at + step <= last; --n) {
        list.Swap(static_cast<size_t>(at), static_cast<size_t>(at + step));
        at += step;
        moved = true;
    }
    return moved;
}

void CMatrix::Move(const CMatrixMember* member, int steps) {
    if (MoveInList(m_members, member, steps)) {
        m_modified = true;
        Notify(ncListMember);
    }
}

// ---------------------------------------------------------------- layers

CMatrixLayer* CMatrix::GetItemLayer(const std::string& label) const {
    return PatternListFind(m_layers, label);
}

CFixture* CMatrix::GetLayer(unsigned index) const {
    return GetItemLayer(index);
}

CFixture* CMatrix::GetLayer(const std::string& label) const {
    return GetItemLayer(label);
}

int CMatrix::IndexOfLayer(const CFixtureSub* sub) const {
    for (unsigned i = 0; i < m_layers.GetCount(); ++i) {
        // The layer is converted to its CFixtureSub base first, so that two pointers of the same
        // type are compared; the caller knows the layer only by that base.
        if (static_cast<const CFixtureSub*>(m_layers[i]) == sub) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

CMatrixLayer* CMatrix::AddLayer() {
    auto layer = std::make_unique<CMatrixLayer>(this, *m_context);
    std::string label;
    // The search ends at the latest one number past the layer count, as the existing layers cannot
    // hold more labels than there are layers. Numbers freed by a removal are used again: with 1
    // and 3 taken, the new layer gets 2.
    for (int n = 1;; ++n) {
        label = tvar::Numbered("Layer", n);
        if (GetItemLayer(label) == nullptr) {
            break;
        }
    }
    // Named before it joins the list, so whoever reacts to the list notice finds a labelled layer,
    // and the search above cannot meet the new layer itself.
    layer->SetLabel(label);
    CMatrixLayer* added = m_layers.Add(std::move(layer));
    m_modified = true;
    Notify(ncListLayer);
    return added;
}

void CMatrix::Remove(const CMatrixLayer* layer) {
    if (m_layers.Remove(layer)) {
        Notify(ncListLayer);
        m_modified = true;
    }
}

void CMatrix::ClearLayers() {
    if (m_layers.empty()) {
        return;
    }
    m_layers.ClearReverse();
    Notify(ncListLayer);
    m_modified = true;
}

void CMatrix::Move(const CMatrixLayer* layer, int steps) {
    if (!MoveInList(m_layers, layer, steps)) {
        return;
    }
    m_modified = true;
    Notify(ncListLayer);
    if (m_selection_layer != nullptr) {
        m_selection_layer->AnnounceCount();
    }
}

// ---------------------------------------------------------------- properties

void CMatrix::SetWidth(unsigned width) {
    width = MatrixClampSize(width, c_min_width, c_max_width);
    // The test for pixel data lets the constructor allocate the picture even where the width
    // already matches.
    if (width == GetWidth() && m_image.GetData() != nullptr) {
        return;
    }
    // A height that is still 0 counts as 1, so the first call already yields a picture with
    // pixels; SetHeight does the same for the width.
    m_image.Resize(static_cast<unsigned short>(width), static_cast<unsigned short>(std::max(1u, GetHeight())), true);
    // The old picture is dropped, not scaled; the next clock draws the layers again at the new
    // size.
    m_image.Fill(CColour8(), false);
    m_modified = true;
    UpdateProxy(TCmdCommand::ccGetWidth, CArg(width));
}

void CMatrix::SetHeight(unsigned height) {
    height = MatrixClampSize(height, c_min_height, c_max_height);
    if (height == GetHeight() && m_image.GetData() != nullptr) {
        return;
    }
    m_image.Resize(static_cast<unsigned short>(std::max(1u, GetWidth())), static_cast<unsigned short>(height), true);
    m_image.Fill(CColour8(), false);
    m_modified = true;
    UpdateProxy(TCmdCommand::ccGetHeight, CArg(height));
}

void CMatrix::SetMix(TMatrixMix mix) {
    if (mix == m_mix) {
        return;
    }
    m_mix = mix;
    m_modified = true;
    UpdateProxy(TCmdCommand::ccGetMix, CArg(static_cast<unsigned>(mix)));
}

void CMatrix::SetIndicate(bool indicate) {
    if (indicate == m_indicate) {
        return;
    }
    m_indicate = indicate;
    // Members output when the picture changes, so over a still picture the new flag would not
    // reach them without this call.
    DoOutput();
    UpdateProxy(TCmdCommand::ccGetIndicate, CArg(indicate));
}

void CMatrix::Set(const COrvelImage& image) {
    if (image == m_image) {
        return;
    }
    // Replaced before DoOutput, because the members take their colours from the current picture.
    m_image = image;
    DoOutput();
    m_report_picture.EditImage() = m_image;
    m_report.SetArgument1(m_report_picture);
    NotifyUpwards(m_report);
}

CColour8 CMatrix::GetPixel(unsigned x, unsigned y) const {
    // The parameters are unsigned, so a coordinate of -1 arrives as 4294967295 and counts as
    // outside as well.
    return x < GetWidth() && y < GetHeight() ? m_image.GetPixel(x, y) : CColour8();
}

// ---------------------------------------------------------------- cycle

void CMatrix::OnClock(float delta) {
    const unsigned width = GetWidth();
    const unsigned height = GetHeight();
    // m_empty has two uses: it is the picture of a matrix without layers, and the reference by
    // which the priority mix tells whether a layer has drawn anything. Both need it at the current
    // size.
    if (m_empty.GetWidth() != width || m_empty.GetHeight() != height) {
        m_empty.Resize(static_cast<unsigned short>(width), static_cast<unsigned short>(height), true);
        m_empty.Fill(CColour8(), false);
    }
    // Most shows have no layer: the frame would be the empty one each cycle.
    m_blank_rendered = m_layers.empty();
    // With the blank frame noted as rendered and m_empty at the current size, NeedsClock answers
    // false until a layer is added or the size changes.
    if (m_layers.empty()) {
        Set(m_empty);
        return;
    }
    m_frame.Resize(static_cast<unsigned short>(width), static_cast<unsigned short>(height), true);
    m_frame.Fill(CColour8(), false);
    if (m_mix == mxBlend) {
        // The maximum does not depend on the order; the last layer goes first.
        for (size_t i = m_layers.size(); i-- > 0;) {
            m_layers[i]->OnClock(delta);
            m_layers[i]->Draw(m_frame, m_mix);
        }
    } else if (m_mix == mxPriority) {
        // Layers behind the first visible one are not even clocked: their
        // time stands still while they are covered.
        for (CMatrixLayer* layer : m_layers) {
            layer->OnClock(delta);
            layer->Draw(m_frame, m_mix);
            // A single pixel that differs from the blank frame is enough to stop, so a layer lit
            // in one corner hides everything behind it. A dark layer leaves the frame equal to
            // m_empty and the next one gets its turn.
            if (m_frame != m_empty) {
                break;
            }
        }
    }
    // With a mix value that is neither of the two, no layer is clocked or drawn and the frame set
    // here is blank.
    Set(m_frame);
}

void CMatrix::DoOutput() {
    for (CMatrixMember* member : m_members) {
        member->DoOutput();
    }
}

void CMatrix::Refresh(const CFixtureSub* /*sub*/) {
    // The member of the renamed object is asked too: each reports only a
    // label its mirror has not seen, and one that links now shows the
    // current picture without waiting for the next one.
    for (CMatrixMember* member : m_members) {
        if (member->RefreshFixture()) {
            member->DoOutput();
        }
    }
}

void CMatrix::ReleaseFixture(const CFixtureSub* sub) {
    if (sub == nullptr) {
        return;
    }
    // A fixture takes its cells with it.
    for (CMatrixMember* member : m_members) {
        if (member->IsFedBy(sub)) {
            member->ReleaseFixture();
        }
    }
}

// ---------------------------------------------------------------- commands

void CMatrix::Receive(const CCmdItem& item) {
    const int index = item.GetIndex();
    switch (item.GetRecepient()) {
    case TCmdRecepient::Matrix:
        Process(item);
        break;
    case TCmdRecepient::MatrixMember:
        // The sign is tested before the cast, since -1 would turn into a huge unsigned index. A
        // command for a member or layer that is not there is dropped without a reply.
        if (CMatrixMember* member = index >= 0 ? GetItemMember(static_cast<unsigned>(index)) : nullptr) {
            member->Receive(item);
        }
        break;
    case TCmdRecepient::MatrixLayer:
        if (CMatrixLayer* layer = index >= 0 ? GetItemLayer(static_cast<unsigned>(index)) : nullptr) {
            layer->Receive(item);
        }
        break;
    default:
        break;
    }
}

// Works in three stages: the mirror table answers plain property gets at once, MatrixSizeCommand
// takes the width and height sets, and the switch handles the rest. Only the two count queries put
// anything into replies; other branches show their effect through notices.
void CMatrix::Process(const CCmdItem& item) {
    CCmdItem reply;
    if (MirrorTable().Answer(*this, item, reply)) {
        SendItem(reply);
        return;
    }
    CCmdMacro replies;
    const CArg& argument = item.GetArgument1();
    const int index = item.GetIndex();
    if (MatrixSizeCommand(*this, item)) {
        return;
    }
    switch (item.GetCommand()) {
    case TCmdCommand::ccAddLayer:
        AddLayer();
        break;
    case TCmdCommand::ccAddMember:
        AddMember(argument.GetString(), false, index);
        break;
    case TCmdCommand::ccRemoveLayer:
        Remove(PatternListNamed(m_layers, argument));
        break;
    case TCmdCommand::ccRemoveMember:
        Remove(PatternListNamed(m_members, argument));
        break;
    case TCmdCommand::ccMoveMember:
        // The conditional keeps the type CMatrixMember* even when it yields null, and that type
        // picks the member overload of Move; the layer case below works the same way.
        Move(index >= 0 ? GetItemMember(static_cast<unsigned>(index)) : nullptr, MatrixMoveSteps(argument));
        break;
    case TCmdCommand::ccMoveLayer:
        Move(index >= 0 ? GetItemLayer(static_cast<unsigned>(index)) : nullptr, MatrixMoveSteps(argument));
        break;
    case TCmdCommand::ccSetIndicate:
        SetIndicate(static_cast<bool>(argument));
        break;
    case TCmdCommand::ccGetCountMember:
        AddPatternReply(replies, item, CArg(GetCountMember()));
        break;
    case TCmdCommand::ccGetCountLayer:
        AddPatternReply(replies, item, CArg(GetCountLayer()));
        break;
    case TCmdCommand::ccClearMembers:
        ClearMembers();
        break;
    case TCmdCommand::ccClearLayers:
        ClearLayers();
        break;
    case TCmdCommand::ccImport:
        // The path may come as text or as a path argument; the export below accepts both forms
        // too.
        Import(argument.GetType() == arString ? std::filesystem::path(argument.GetString()) : argument.GetPath());
        break;
    case TCmdCommand::ccExportUser:
        Export(argument.GetType() == arString ? std::filesystem::path(argument.GetString()) : argument.GetPath());
        break;
    case TCmdCommand::ccSetMix:
        SetMix(static_cast<TMatrixMix>(argument.GetUnsigned()));
        break;
    default:
        break;
    }
    SendReplies(replies);
}

// ---------------------------------------------------------------- show file

void CMatrix::Save(TiXmlElement* matrix) {
    if (matrix == nullptr) {
        return;
    }
    matrix->SetAttribute("width", static_cast<int>(GetWidth()));
    matrix->SetAttribute("height", static_cast<int>(GetHeight()));
    matrix->SetAttribute("mix", MixToString(m_mix));
    // LinkEndChild hands the new element to its parent, which deletes it, so nothing allocated
    // here is freed here.
    auto* layers = new TiXmlElement("layers");
    for (CMatrixLayer* layer : m_layers) {
        auto* element = new TiXmlElement("layer");
        layer->Save(element);
        layers->LinkEndChild(element);
    }
    matrix->LinkEndChild(layers);
    auto* members = new TiXmlElement("members");
    for (CMatrixMember* member : m_members) {
        auto* element = new TiXmlElement("member");
        member->Save(element);
        members->LinkEndChild(element);
    }
    matrix->LinkEndChild(members);
    SetModified(false);
}

void CMatrix::Load(TiXmlNode* node) {
    if (node == nullptr) {
        return;
    }
    // Emptied and reset first, so a section without width or height ends at the default size. A
    // missing mix attribute, in contrast, keeps the mix that is in force.
    ClearMembers();
    ClearLayers();
    SetWidth(c_default_width);
    SetHeight(c_default_height);
    if (const TiXmlElement* element = node->ToElement()) {
        unsigned value = 0;
        // The size is read before the children, because a new layer takes the matrix size of that
        // moment as its own.
        for (const char* name : {"width", "height"}) {
            const char* text = element->Attribute(name);
            if (text == nullptr) {
                continue;
            }
            if (!MatrixReadSize(text, value)) {
                CApp::Log("Matrix", std::string("The matrix ") + name + " is no number: " + text, 1);
            } else if (name[0] == 'w') {
                SetWidth(value);
            } else {
                SetHeight(value);
            }
        }
        if (const char* mix = element->Attribute("mix")) {
            SetMix(StringToMix(mix));
        }
        bool members = false;
        for (TiXmlNode* child = node->FirstChild(); child != nullptr; child = child->NextSibling()) {
            if (child->ToElement() == nullptr) {
                continue;
            }
            const std::string name = child->Value();
            if (name == "layers") {
                LoadLayers(child);
            } else if (name == "members") {
                LoadMembers(child);
            } else if (CMatrixMember* member = AddMember(std::string(), true)) {
                // Older files keep their members directly in the section.
                member->Load(child);
                members = true;
            }
        }
        // The members were added silently, so one notice stands for the whole list; LoadMembers
        // sends its own in the same way.
        if (members) {
            Notify(ncListMember);
        }
    }
    // Has to come last: the clears, setters and additions above raise the modified flags, yet a
    // freshly loaded matrix has nothing to save.
    SetModified(false);
}

void CMatrix::LoadLayers(TiXmlNode* node) {
    if (node == nullptr) {
        return;
    }
    unsigned read = 0;
    unsigned skipped = 0;
    for (TiXmlNode* child = node->FirstChild(); child != nullptr; child = child->NextSibling()) {
        if (child->ToElement() == nullptr) {
            continue;
        }
        // Each layer holds pictures of up to 1024 by 1024: a short file must
        // not be able to ask for hundreds of them.
        if (read >= c_max_layers) {
            ++skipped;
            continue;
        }
        auto layer = std::make_unique<CMatrixLayer>(this, *m_context);
        // The layer joins the list before it loads, so the notices sent by its setters already
        // carry its index.
        CMatrixLayer* added = m_layers.Add(std::move(layer));
        added->Load(child);
        ++read;
    }
    if (skipped > 0) {
        CApp::Log("Matrix",
                  "Only " + std::to_string(c_max_layers) + " layers are read; " + std::to_string(skipped) +
                      " more were skipped",
                  1);
    }
    if (read > 0) {
        Notify(ncListLayer);
    }
}

void CMatrix::LoadMembers(TiXmlNode* node) {
    if (node == nullptr) {
        return;
    }
    bool read = false;
    for (TiXmlNode* child = node->FirstChild(); child != nullptr; child = child->NextSibling()) {
        if (child->ToElement() == nullptr) {
            continue;
        }
        if (CMatrixMember* member = AddMember(std::string(), true)) {
            member->Load(child);
            read = true;
        }
    }
    if (read) {
        Notify(ncListMember);
    }
}

// ---------------------------------------------------------------- member list file

void CMatrix::Export(const std::filesystem::path& path) {
    // Labels go out as they are: the format has no quoting, so a label with a
    // comma does not read back as one field.
    std::string text;
    for (CMatrixMember* member : m_members) {
        // Text is empty only before the first record, as even an unlabelled member writes its
        // numbers. Each record but the last thus ends in a comma and a newline.
        if (!text.empty()) {
            text += ",\n";
        }
        char numbers[48];
        // Coordinates are written one higher and in unsigned arithmetic, so nothing overflows: x 0
        // gives 1, x -1 gives 0, and x -2 gives 4294967295, which ImportRecord turns back into -2.
        // Three numbers of up to ten digits, three commas and the terminator take 34 of the 48
        // bytes.
        std::snprintf(numbers, sizeof numbers, ",%" PRIu32 ",%" PRIu32 ",%u",
                      static_cast<uint32_t>(member->GetX()) + 1u, static_cast<uint32_t>(member->GetY()) + 1u,
                      static_cast<unsigned>(member->GetRotation()));
        text += member->GetLabel();
        text += numbers;
    }
    // The text goes to a neighbour file first (list.csv.tmp for list.csv) and takes the real name
    // only once it is complete, so a failed write leaves the previous file as it was.
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            return;
        }
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closed by hand because buffered data may fail to reach the disk only now; the destructor
        // would swallow that error.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
    }
}

// Members are matched by position, not by label: record 0 rewrites member 0 whatever it is called.
// Missing or unreadable fields keep their old value, so "Spot,3,,2" sets the label, x 2 and
// rotation 2 and leaves y alone. The changed flag is raised only when a member had to be created.
bool CMatrix::ImportRecord(unsigned index, const std::string& record, bool& changed) {
    CMatrixMember* member = GetItemMember(index);
    if (member == nullptr) {
        // Not through AddMember: an empty line leaves an unlabelled member,
        // and the label rule would then refuse every later record's member.
        if (m_members.size() >= c_max_members) {
            return false;
        }
        member = m_members.Add(std::make_unique<CMatrixMember>(this, *m_context, std::string()));
        changed = true;
    }
    size_t start = 0;
    for (unsigned field = mifLabel; start < record.size() || field == mifLabel; ++field) {
        const size_t comma = record.find(',', start);
        // An empty record enters the loop once, because of the label test in its condition, and
        // leaves here with the label untouched. A record that starts with a comma does set an
        // empty label.
        if (comma == std::string::npos && start >= record.size()) {
            break;
        }
        const std::string text = record.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        uint32_t number = 0;
        switch (field) {
        case mifLabel:
            member->SetLabel(text);
            break;
        case mifX:
            if (MatrixImportNumber(text, number)) {
                // The file counts from 1: "1" is column 0, and "0" wraps to 4294967295, which the
                // cast turns into -1.
                member->SetX(static_cast<int32_t>(number - 1u));
            }
            break;
        case mifY:
            if (MatrixImportNumber(text, number)) {
                member->SetY(static_cast<int32_t>(number - 1u));
            }
            break;
        case mifRotation:
            if (MatrixImportNumber(text, number)) {
                member->SetRotation(static_cast<int32_t>(number));
            }
            break;
        default:
            break;
        }
        // Nothing after the rotation is looked at, which also disposes of the comma that Export
        // puts before the newline.
        if (comma == std::string::npos || field >= mifRotation) {
            break;
        }
        start = comma + 1;
    }
    return true;
}

void CMatrix::Import(const std::filesystem::path& path) {
    std::error_code ec;
    // A path that does not exist leaves the members as they are, unlike an empty file, which
    // removes them all.
    if (!std::filesystem::exists(path, ec)) {
        return;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return;
    }
    bool changed = false;
    unsigned records = 0;
    std::string record;
    bool pending = false;
    char c = 0;
    // Records past the most members a matrix holds change nothing, so the
    // rest of the file is not read.
    while (records < c_max_members && in.get(c)) {
        if (c == '\n') {
            ImportRecord(records++, record, changed);
            record.clear();
            pending = false;
        } else {
            record += c;
            pending = true;
        }
    }
    // A last line without a newline still counts as a record; after a final newline nothing is
    // pending, so no extra record appears.
    if (pending && records < c_max_members) {
        ImportRecord(records++, record, changed);
    }
    // The file also decides the count: with 8 members and 5 records, indexes 7, 6 and 5 go.
    // Removing from the back leaves the indexes of the rest alone.
    while (m_members.size() > records) {
        m_members.RemoveAt(m_members.size() - 1);
        changed = true;
    }
    if (changed) {
        m_modified = true;
        Notify(ncListMember);
    }
}
