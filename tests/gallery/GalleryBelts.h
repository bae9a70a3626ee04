// Gallery page "belts": wheel belts at the cell sizes of the 1920 x 1080 and
// 1024 x 768 consoles' Colour Fix page (about 209 x 679 and 97 x 383),
// previews of every attribute and position icons. Included by GalleryMain.cpp
// inside its namespace, after the helpers it uses; its includes stand at
// the top of GalleryMain.cpp.

CCmdItem GalleryBeltItem(TCmdRecepient recipient, TCmdCommand command, std::vector<int> path, const CArg& first,
                         const CArg& second = CArg()) {
    CCmdItem item(recipient, command);
    // Each path entry becomes the index of its nesting level: {1, 0} sets level 0 to 1 and level 1
    // to 0, while an empty path sets no index. Replies handed straight to a wheel, slot, colour or
    // range use the empty form, because the receiver is already picked.
    for (size_t level = 0; level < path.size(); ++level) {
        item.SetIndex(static_cast<unsigned>(level), path[level]);
    }
    item.SetArgument1(first);
    item.SetArgument2(second);
    return item;
}

// Fixture types mirrored from hand-fed replies on a root whose engine is
// never drained: maker 0 "Bench" with "Belt Spot" (colour wheels of 10
// slots, a third of them two-coloured, gobo wheels of 12 slots, a prism of
// 1..6 facets, 8 macros) and "Bare" (no wheels); maker 1 the matrix layer.
struct SGalleryBeltTypes {
    // Fills the library from the top down: an object gets its count before its children are
    // addressed. The engine is declared before the proxy because the proxy's constructor takes its
    // address, and the reverse order of destruction removes the personalities first and the engine
    // last.
    SGalleryBeltTypes() : proxy(&engine) {
        using R = TCmdRecepient;
        using C = TCmdCommand;
        CPrxPersManager* library = proxy.GetPersonalityManager();
        // Announces two makers. The replies in the loop address them as 0 and 1, and GetItem
        // fetches them by the same positions afterwards.
        library->Receive(GalleryBeltItem(R::PersManager, C::GetCount, {}, CArg(2u)));
        const char* makers[] = {"Bench", "Marrowfield"};
        const unsigned models[] = {2, 1};
        const char* labels[2][2] = {{"Belt Spot", "Bare"}, {"Internal Matrix", ""}};
        for (int m = 0; m < 2; ++m) {
            library->Receive(GalleryBeltItem(R::PersManufacturer, C::GetLabel, {m}, CArg(makers[m])));
            library->Receive(GalleryBeltItem(R::PersManufacturer, C::GetCount, {m}, CArg(models[m])));
            // The bound comes from models, so for maker 1 the loop ends after n = 0 and the blank
            // second label is never sent.
            for (int n = 0; n < static_cast<int>(models[m]); ++n) {
                library->Receive(GalleryBeltItem(R::PersModel, C::GetLabel, {m, n}, CArg(labels[m][n])));
            }
        }
        CPrxPersManufacturer* bench = library->GetItem(0u);
        CPrxPersManufacturer* marrowfield = library->GetItem(1u);
        // The position in this table is the wheel number w in Build, which shifts the hues and
        // gobo tags. The macro wheel has 0 slots because Build gives it ranges instead.
        const SWheel spot[] = {{ptColourFix, 10}, {ptColourFix, 10}, {ptColourFix, 10}, {ptGobo, 12},
                               {ptGobo, 12},      {ptGobo, 12},      {ptPrism, 6},      {ptMacro, 0}};
        Build(bench->GetItem(0u), spot, std::size(spot));
        // The first two gobo wheels have no slots of their own; the belts placed on them are the
        // ones labelled "Pages" and "Patterns". The third has 7 slots and feeds "Layer".
        const SWheel layer[] = {{ptGobo, 0}, {ptGobo, 0}, {ptGobo, 7}};
        Build(marrowfield->GetItem(0u), layer, std::size(layer));
        // SBeltSpec::type indexes this array: 0 has all the wheels, 1 never goes through Build and
        // so has none, 2 is the matrix layer. The entries are made from pointers into the proxy's
        // library, so they are of use only while this object lives.
        types[0] = CPrxPersonality(bench, bench->GetItem(0u), nullptr);
        types[1] = CPrxPersonality(bench, bench->GetItem(1u), nullptr);
        types[2] = CPrxPersonality(marrowfield, marrowfield->GetItem(0u), nullptr);
    }
    struct SWheel {
        TPart part;
        unsigned slots;
    };
    // Turns a table of SWheel entries into the wheels of one model. Counts have to arrive before
    // children: SetCountWheel before GetItemWheel, the ccGetPart reply before the slot loop and a
    // slot's GetCount before its colour loop, since the inner loops read their bounds back from
    // the proxy. Whatever the setters put into requests is not sent on from here.
    void Build(CPrxPersModel* model, const SWheel* wheels, size_t count) {
        using C = TCmdCommand;
        const char* const tags[] = {"STD_OPEN", "PAT_DOTS",  "PAT_STAR",  "PAT_RING",     "PAT_SPIRAL",
                                    "NO_05",    "PAT_LINES", "UNKNOWN_1", "PAT_TRIANGLE", "STD_CLOSED"};
        CCmdMacro requests;
        model->SetCountWheel(static_cast<unsigned>(count), requests);
        for (unsigned w = 0; w < count; ++w) {
            CPrxPersWheel* wheel = model->GetItemWheel(w);
            // One reply carries both the part and the number of slots, so {ptPrism, 6} leads to
            // six passes of the loop below and {ptMacro, 0} to none.
            wheel->Receive(GalleryBeltItem(wheel->GetRecepient(), C::ccGetPart, {},
                                           CArg(static_cast<unsigned>(wheels[w].part)), CArg(wheels[w].slots)));
            for (unsigned i = 0; i < wheel->GetCountSlot(); ++i) {
                CPrxPersSlot* slot = wheel->GetItemSlot(i);
                if (wheels[w].part == ptGobo) {
                    // Every gobo wheel starts three tags further on and wraps after ten. Wheel 3
                    // starts at tag 9, wheel 4 at 12 % 10 = 2 and wheel 5 at 5, so neighbouring
                    // belts differ; with 12 slots the last two repeat the first two.
                    slot->Receive(GalleryBeltItem(slot->GetRecepient(), C::ccGetGobo, {},
                                                  CArg(std::string(tags[(i + 3 * w) % std::size(tags)]))));
                } else if (wheels[w].part == ptPrism) {
                    slot->Receive(GalleryBeltItem(slot->GetRecepient(), C::ccGetFacet, {}, CArg(i + 1)));
                } else if (wheels[w].part == ptColourFix) {
                    // Slots 2, 5 and 8 of a ten-slot wheel get two colours, the others one.
                    const unsigned colours = i % 3 == 2 ? 2 : 1;
                    slot->Receive(GalleryBeltItem(slot->GetRecepient(), C::GetCount, {}, CArg(colours)));
                    for (unsigned c = 0; c < slot->GetCountColour(); ++c) {
                        CPrxPersSlotColour* colour = slot->GetItemColour(c);
                        float r = 0.0f;
                        float g = 0.0f;
                        float b = 0.0f;
                        // A hue in sixths of the colour circle, turned into red, green and blue at
                        // full saturation. Slot 1 of wheel 0 has 37 / 60 = 0.617, sector 0, x =
                        // 0.617: full red with some green. The second colour of slot 2 has (74 +
                        // 150) / 60 = 3.73, sector 3, x = 0.27: full blue with a little green.
                        const float hue = static_cast<float>((i * 37 + c * 150 + w * 20) % 360) / 60.0f;
                        const float x = 1.0f - std::abs(std::fmod(hue, 2.0f) - 1.0f);
                        // The modulo keeps the hue at 359 / 60 = 5.98 or less, so the sector is 0
                        // to 5 and the three lines below cover each case.
                        const int sector = static_cast<int>(hue);
                        r = sector == 0 || sector == 5 ? 1.0f : (sector == 1 || sector == 4 ? x : 0.0f);
                        g = sector == 1 || sector == 2 ? 1.0f : (sector == 0 || sector == 3 ? x : 0.0f);
                        b = sector == 3 || sector == 4 ? 1.0f : (sector == 2 || sector == 5 ? x : 0.0f);
                        colour->Receive(GalleryBeltItem(colour->GetRecepient(), C::GetColour, {},
                                                        CArg(CColour16(CColour8(r * 255.0f, g * 255.0f, b * 255.0f)))));
                    }
                }
            }
            if (wheels[w].part == ptMacro) {
                // The macro wheel passed the slot loop without a step; its eight entries are
                // ranges. The count is set first because GetCountRange bounds the loop.
                wheel->SetCountRange(8, requests);
                for (unsigned r = 0; r < wheel->GetCountRange(); ++r) {
                    CPrxPersRange* range = wheel->GetItemRange(r);
                    range->Receive(GalleryBeltItem(range->GetRecepient(), C::ccGetOffsetType, {}, CArg(20u),
                                                   CArg(static_cast<unsigned>(rtOn))));
                }
            }
        }
    }
    CGalleryEngine engine;
    CProxyLantara proxy;
    CPrxPersonality types[3];
};

// A grid of attribute previews, painted afresh on every paint.
class CGalleryPreviews : public CArea2 {
public:
    // The personality is kept as a copy but the gobo manager as a bare pointer, so its owner has
    // to outlive the last paint. GalleryBelts sees to that with a static fixture object.
    CGalleryPreviews(CArea2* parent, const CPrxPersonality& personality, CPrxGoboManager* gobos, unsigned cell)
        : CArea2(parent, false), m_personality(personality), m_gobos(gobos), m_cell(cell) {}
    // The order of the calls is the order in the grid, left to right and then down.
    void Add(TAttribute attribute, const CArg& value) { m_values.emplace_back(attribute, value); }
    void OnPaint(CTexture& target) override {
        const int step = static_cast<int>(m_cell) + 4;
        // At least one column, because an area narrower than one step would otherwise give 0 and
        // the modulo and division below would divide by zero.
        const int columns = std::max(1, static_cast<int>(GetWidth()) / step);
        COrvelImage image(m_cell, m_cell, CColour8(0, 0, 0, 255));
        for (size_t i = 0; i < m_values.size(); ++i) {
            // One image serves all the cells, so it is cleared each time; an attribute that draws
            // nothing would otherwise show the picture of the one before it.
            image.Fill(CColour8(0, 0, 0, 255), false);
            DrawAttribute(m_values[i].first, m_values[i].second, CColour8(230, 230, 230, 255),
                          CColour8(40, 40, 70, 255), m_personality, image, m_gobos);
            // With 30 columns of 48 pixels, value 31 lands in column 1 of row 1, at (48, 48).
            const int column = static_cast<int>(i) % columns;
            const int row = static_cast<int>(i) / columns;
            target.Blend(CPoint(column * step, row * step), image);
        }
    }

private:
    CPrxPersonality m_personality;
    CPrxGoboManager* m_gobos;
    unsigned m_cell;
    std::vector<std::pair<TAttribute, CArg>> m_values;
};

// Position icons at several coordinates, stretched to the cell.
class CGalleryXyIcons : public CArea2 {
public:
    CGalleryXyIcons(CArea2* parent, unsigned cell) : CArea2(parent, false), m_cell(cell) {}
    void OnPaint(CTexture& target) override {
        const CCoordinate points[] = {CCoordinate(0.0f, 0.0f), CCoordinate(-1.0f, 1.0f), CCoordinate(1.0f, -1.0f),
                                      CCoordinate(0.5f, 0.25f), CCoordinate(-0.6f, -0.3f)};
        COrvelImage icon;
        for (size_t i = 0; i < std::size(points); ++i) {
            // The icon is drawn at the painter's own size first and only then stretched into a
            // fresh square of the cell size.
            g_xy_painter.DrawXYIcon(icon, points[i], TShape(13));
            COrvelImage big(m_cell, m_cell, CColour8(0, 0, 0, 255));
            big.StretchDraw(icon, false);
            // Cells are 8 pixels apart, so with a cell of 64 the icons start at 0, 72, 144, 216
            // and 288.
            target.Draw(CPoint(static_cast<int>(i) * static_cast<int>(m_cell + 8), 0), big, false);
        }
    }

private:
    unsigned m_cell;
};

// The attribute values the preview grid shows: one per attribute 0..59,
// then the text previews and the cases that leave the image alone.
void GalleryPreviewValues(CGalleryPreviews& previews) {
    CFx fx;
    fx.SetShape(TShape(1));
    for (unsigned a = 0; a < 60; ++a) {
        const auto attribute = static_cast<TAttribute>(a);
        // Only a starting value: every case below, the default included, replaces it.
        CArg value(0.5f);
        switch (attribute) {
        case atPosition:
            value = CArg(CCoordinate(0.3f, -0.4f));
            break;
        case atShape:
        case atIntensityFx:
        case atIrisFx:
        case atColourMixFx:
            // The shape runs from 1 to 11 with the attribute number, so effects with different
            // remainders show different shapes.
            fx.SetShape(TShape(1 + a % 11));
            value = CArg(fx);
            break;
        case atShutter:
        case atLampOn:
        case atLampOff:
        case atReset:
            value = CArg(a % 2 == 0);
            break;
        case atColourRgb:
            value = CArg(CColour16(CColour8(255, 128, 0, 255)));
            break;
        case atColour1:
        case atColour2:
        case atColour3:
            // Gives 2, 3 or 4, which stays inside the ten slots of the colour wheels; the gobo
            // values 0 to 4 below likewise fit their twelve slots.
            value = CArg(2u + a % 3);
            break;
        case atGobo1:
        case atGobo2:
        case atGobo3:
            value = CArg(a % 5);
            break;
        case atPrism:
            value = CArg(3u);
            break;
        case atGobo1Rotation:
        case atPrismRotation:
            value = CArg(-0.5f);
            break;
        case atMacro:
            value = CArg(7u);
            break;
        case atFog:
            value = CArg(true);
            break;
        default:
            // Levels rise with the attribute number, from 0.25 at attribute 0 to at most 0.84 at
            // 59, so neighbouring previews differ slightly.
            value = CArg(0.25f + 0.01f * static_cast<float>(a));
            break;
        }
        previews.Add(attribute, value);
    }
}

// Timer frames until the scroll offset rests on the target.
void GalleryBeltSettle(CAreaBelt* belt) {
    // The limit of 40 frames, 1.6 seconds of belt time, ends the loop even if the offset never
    // equals the target exactly.
    for (int frame = 0; frame < 40 && belt->GetScrollOffset() != belt->GetScrollTarget(); ++frame) {
        belt->OnTimer(0.04f);
    }
}

// Prepares the paths and network settings, then the two data sources, then the areas, and returns
// a callback that scrolls two of the belts when it is run. The callback keeps bare pointers, so
// those belts must still exist under the root at that time.
std::function<void()> GalleryBelts(CArea2& root) {
    GalleryLoadPages();
    std::string pattern = (std::filesystem::temp_directory_path() / "lantara-gallery-XXXXXX").string();
    // mkdtemp replaces the X characters in the buffer itself, so after success pattern holds the
    // name of the new directory; a null result selects the fixed path instead.
    const std::filesystem::path home = mkdtemp(pattern.data()) != nullptr ? pattern : "/tmp/lantara-gallery";
    // The gobo libraries come from the program's folder: the build's.
    const char* fonts = std::getenv("LANTARA_TEST_FONTS");
    // The program folder is the parent of the fonts folder: /build/fonts gives /build. Without the
    // variable it is the bin folder below the temporary home.
    const std::filesystem::path program = fonts != nullptr ? std::filesystem::path(fonts).parent_path() : home / "bin";
    auto platform = std::make_unique<CGalleryPlatform>();
    // The paths are determined before the move, since the local pointer is empty after it, and the
    // platform is installed before the engine below is built.
    platform->DeterminePaths(home.string(), (program / "LantaraPro").string(), "LantaraPro");
    CApp::i_platform = std::move(platform);
    CCoreNetSettings& net = CCoreNetSettings::i_settings;
    // Discovery and broadcast are pointed at the local host before an engine exists, so that the
    // engine starts with these settings.
    net.discovery_destinations = {CIpAddress::c_local_host};
    net.discovery_local_broadcasts = false;
    net.broadcast_address = CIpAddress::c_local_host;
    // Pattern pages from a real engine; the fixture types hand-fed.
    static std::unique_ptr<SGalleryFiles> show;
    // The show is static because the belts keep using its proxy after this function has returned.
    show = std::make_unique<SGalleryFiles>();
    // The four pages get 3, 4, 5 and 6 patterns, so their lengths differ.
    for (unsigned p = 0; p < 4; ++p) {
        CPatternPage* page = show->engine.GetPatternManager()->Add(-1, false, false);
        for (unsigned i = 0; i < 3 + p; ++i) {
            // Page 3 gets the types 15, 18, 21, 24, 27 and 30. That is the highest value reached,
            // so the modulo takes effect only if pages or patterns are added.
            page->Add(static_cast<TPatternType>((p * 5 + i * 3) % 31), false);
        }
    }
    show->Settle();
    static std::unique_ptr<SGalleryBeltTypes> types;
    types = std::make_unique<SGalleryBeltTypes>();
    CProxyLantara* proxy = &show->proxy;

    // One belt to show: type indexes the types array of SGalleryBeltTypes, and index is the slot
    // or entry passed to SetIndex.
    struct SBeltSpec {
        TAttribute attribute;
        int type;
        unsigned index;
        const char* label;
        bool active;
    };
    const SBeltSpec specs[] = {
        {atColour1, 0, 2, "Colour 1", true}, {atColour2, 0, 5, "Colour 2", false}, {atGobo1, 0, 0, "Gobo 1", true},
        {atGobo2, 0, 3, "Gobo 2", false},    {atPrism, 0, 2, "Prism", true},       {atMacro, 0, 4, "Macro", false},
        {atGobo1, 2, 1, "Pages", true},      {atGobo2, 2, 2, "Patterns", false},   {atGobo3, 2, 0, "Layer", false},
        {atColour3, 0, 9, "Scrolled", true}, {atColour1, 1, 0, "Disabled", false},
    };
    // Builds one belt in a fixed order: the personality comes before the page and the index, which
    // refer to its wheels, and settling comes last, when the final personality is in place.
    const auto place = [&](const SBeltSpec& spec, const CRect& rect) {
        auto* belt = new CAreaBelt(&root, proxy, spec.attribute);
        root.AddArea(belt, false);
        belt->SetColourPen(CColour8(200, 200, 200, 255));
        belt->SetColourFont(CColour8(240, 240, 240, 255));
        belt->SetLabel(spec.label);
        belt->SetRect(rect);
        // The disabled belt had slots before its type lost the wheel.
        belt->SetPersonality(spec.type == 1 ? types->types[0] : types->types[spec.type]);
        if (spec.attribute == atGobo2 && spec.type == 2) {
            // Page 3 is the last and longest of the pages added above, with six patterns, so index
            // 2 lies within it.
            belt->SetPatternPageIndex(3);
        }
        belt->SetIndex(spec.index, true);
        belt->SetActive(spec.active);
        if (spec.type == 1) {
            belt->SetPersonality(types->types[1]);
        }
        // The gallery runs no toolkit timer: the offset reaches the target here.
        GalleryBeltSettle(belt);
        return belt;
    };
    // The Colour Fix page splits its rectangle into eight cells: about
    // 209 x 679 on the 1920 x 1080 console and 97 x 383 on the 1024 x 768.
    GalleryLabel(root, GalleryRect(10, 4, 1480, 30), "1920 x 1080: belts 209 x 679", 0, false);
    // These are positions in specs, not attributes. The callback's belts are picked by their place
    // in this list and in small_kinds, so reordering either one means adjusting those picks.
    const size_t large_kinds[] = {0, 2, 4, 5, 7, 9, 10};
    std::vector<CAreaBelt*> large;
    for (size_t i = 0; i < std::size(large_kinds); ++i) {
        large.push_back(place(specs[large_kinds[i]], GalleryRect(10 + static_cast<int>(i) * 213, 40, 209, 679)));
    }
    GalleryLabel(root, GalleryRect(1510, 4, 400, 30), "1024 x 768: 97 x 383", 0, false);
    // Two rows of four at full height; the last three kinds below, cut to
    // what the page leaves.
    const size_t small_kinds[] = {0, 1, 2, 4, 5, 6, 9, 10, 3, 7, 8};
    std::vector<CAreaBelt*> small;
    for (size_t i = 0; i < std::size(small_kinds); ++i) {
        const int column = static_cast<int>(i % 4);
        const int band = static_cast<int>(i / 4);
        // The third row starts at 40 + 2 * 390 = 820 and gets 255 pixels, which ends it at 1075.
        const int height = band < 2 ? 383 : 1075 - 40 - 2 * 390;
        small.push_back(place(specs[small_kinds[i]], GalleryRect(1510 + column * 101, 40 + band * 390, 97, height)));
    }
    // The gobo manager comes from the proxy of the hand-fed types, the one the personality belongs
    // to, and not from the show's proxy that the belts use.
    auto* previews = new CGalleryPreviews(&root, types->types[0], types->proxy.GetGoboManager(), 44);
    root.AddArea(previews, false);
    // The cell of 44 plus its gap of 4 makes 48, so 30 columns and 2 rows hold the 60 previews
    // exactly.
    previews->SetRect(GalleryRect(10, 730, 48 * 30, 48 * 2));
    GalleryPreviewValues(*previews);
    auto* icons = new CGalleryXyIcons(&root, 64);
    root.AddArea(icons, false);
    icons->SetRect(GalleryRect(10, 840, 5 * 72, 64));
    GalleryLabel(root, GalleryRect(400, 860, 700, 30), "previews of attributes 0-59; XY icons", 0, false);
    // The scrolled belts move on their timers; the left one scrolls by wheel.
    CAreaBelt* scrolled_large = large[5];
    CAreaBelt* scrolled_small = small[6];
    return [scrolled_large, scrolled_small] {
        for (CAreaBelt* scrolled : {scrolled_large, scrolled_small}) {
            // Half of each belt's own maximum, so the tall and the short belt both stop midway
            // although their ranges may differ.
            scrolled->SetScrollTarget(scrolled->GetScrollMax() / 2);
            GalleryBeltSettle(scrolled);
        }
    };
}
