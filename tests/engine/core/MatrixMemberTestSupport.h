#pragma once

#include "app/App.h"
#include "app/Logger.h"
#include "app/Platform.h"
#include "base/Clock.h"
#include "engine/core/PatchTestSupport.h"
#include "engine/fixture/PipeList.h"
#include "engine/matrix/MatrixMember.h"

#include <optional>
#include <string>

// A model of `cells` cells, each with red, green and blue (or a dimmer alone
// when `grey`), and a main part with a dimmer.
inline std::string MatrixMemberCellModel(const std::string& label, unsigned cells, unsigned width,
                                         const std::string& mapping, bool grey = false) {
    std::string model = "<model label=\"" + label + "\" matrix_width=\"" + std::to_string(width) +
                        "\" matrix_mapping=\"" + mapping +
                        "\"><part attribute=\"Dimmer\"><range function=\"Control\" offset=\"0\">0,255</range></part>";
    for (unsigned i = 0; i < cells; ++i) {
        const unsigned at = 1 + i * (grey ? 1 : 3);
        if (grey) {
            model += "<sub><part attribute=\"Dimmer\"><range function=\"Control\" offset=\"" + std::to_string(at) +
                     "\">0,255</range></part></sub>";
            continue;
        }
        model += "<sub><part attribute=\"Colour RGB\">";
        const char* functions[] = {"Red", "Green", "Blue"};
        for (unsigned c = 0; c < 3; ++c) {
            model += std::string("<range function=\"") + functions[c] + "\" offset=\"" + std::to_string(at + c) +
                     "\">0,255</range>";
        }
        model += "</part></sub>";
    }
    return model + "</model>";
}

// The patch tests' engine with a second user manufacturer "Cells" whose
// models carry a matrix width and mapping.
class MatrixMemberTest : public PatchTest {
protected:
    void SetUp() override {
        // The library fixture puts a platform, clock and logger of its own in
        // place and drops them afterwards; the other matrix tests of this
        // program need the program's back.
        m_platform_kept = std::move(CApp::i_platform);
        m_clock_kept = std::move(CApp::i_clock);
        m_logger_kept = std::move(CApp::i_logger);
        PatchTest::SetUp();
        const std::string models =
            MatrixMemberCellModel("Cells12", 12, 4, "hlvt") + MatrixMemberCellModel("Cells16", 16, 4, "cwtl") +
            MatrixMemberCellModel("Cells8", 8, 8, "hlvt") + MatrixMemberCellModel("Cells3", 3, 3, "hlvt") +
            MatrixMemberCellModel("Grey3", 3, 3, "hlvt", true) + MatrixMemberCellModel("Wide3", 3, 8, "vthl") +
            "<model label=\"Rgb\"><part attribute=\"Colour RGB\"><range function=\"Red\" offset=\"0\">0,255</range>"
            "<range function=\"Green\" offset=\"1\">0,255</range><range function=\"Blue\" "
            "offset=\"2\">0,255</range></part></model>";
        WriteFile(User() / "Cells.xml", Wrap("Cells", models));
        m_cells = Library().Add("Cells", true, true);
        m_cells->LoadBlocking();
        Matrix().SetWidth(30);
        Matrix().SetHeight(20);
        Reports();
    }

    void TearDown() override {
        PatchTest::TearDown();
        CApp::i_platform = std::move(m_platform_kept);
        CApp::i_clock = std::move(m_clock_kept);
        CApp::i_logger = std::move(m_logger_kept);
    }

    CPersModel* CellModel(const std::string& label) { return m_cells->GetItem(label); }
    // A fixture of the "Cells" models under that label.
    CFixture* Patch(const std::string& model, const std::string& label) {
        CFixture* fixture = Fixtures().Add(CPersonality(m_cells, CellModel(model), nullptr), std::string(), -1, true);
        EXPECT_NE(fixture, nullptr) << model;
        if (fixture != nullptr) {
            fixture->SetLabel(label, true);
        }
        return fixture;
    }
    // What the sender has in the sub's list of that attribute, if anything.
    static std::optional<CArg> Sent(const CFixtureSub* sub, TAttribute attribute, const void* sender) {
        const CPipeList* pipe = sub != nullptr ? sub->GetPipe(attribute) : nullptr;
        if (pipe == nullptr || pipe->IndexOf(sender) < 0) {
            return std::nullopt;
        }
        CArg value;
        pipe->GetOwnHtpValue(sender, value);
        return value;
    }
    static std::optional<CColour16> SentColour(const CFixtureSub* sub, const void* sender) {
        const std::optional<CArg> value = Sent(sub, atColourRgb, sender);
        return value ? std::optional<CColour16>(value->GetColour()) : std::nullopt;
    }
    // The matrix filled with one colour, and a few pixels of their own.
    void Paint(const CColour8& fill, const std::vector<std::pair<CPoint, CColour8>>& pixels = {}) {
        COrvelImage image(static_cast<unsigned short>(Matrix().GetWidth()),
                          static_cast<unsigned short>(Matrix().GetHeight()), fill);
        for (const auto& [point, colour] : pixels) {
            image.SetPixel(static_cast<unsigned>(point.GetX()), static_cast<unsigned>(point.GetY()), colour);
        }
        Matrix().Set(image);
    }

    CPersManufacturer* m_cells = nullptr;
    std::unique_ptr<CPlatform> m_platform_kept;
    std::unique_ptr<CClock> m_clock_kept;
    std::unique_ptr<CLogger> m_logger_kept;
};
