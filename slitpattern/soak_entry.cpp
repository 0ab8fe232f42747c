// slitpattern in the soak: its one window, as main shows it. Closing that window is how the
// program ends.
#include "soak_entry.h"

#include "slitpattern/window/slit_window.h"

#include <QApplication>
#include <QLocale>

namespace {

class SlitRun final : public soak::Run {
public:
    SlitRun() { window_.show(); }
    bool ended() const override { return window_.isHidden(); }

private:
    slitpattern::SlitWindow window_;
};

const soak::Register entry({QStringLiteral("slitpattern"),
                            [](QApplication&) {
                                slitpattern::installFontSubstitutions();
                                if (QLocale::system().language() == QLocale::C)
                                    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
                            },
                            [](std::uint64_t) -> std::unique_ptr<soak::Run> { return std::make_unique<SlitRun>(); }});

}  // namespace
