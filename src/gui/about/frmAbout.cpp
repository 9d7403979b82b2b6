#include "gui/about/frmAbout.h"

#include "gui/ui/AppIcon.h"
#include "gui/ui/WidgetLook.h"
#include "gui/ui/WindowServices.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

QFrame* ruleLine(const char* name, const QColor& colour, int thickness, QWidget* parent) {
    auto* line = named(new QFrame(parent), name);
    line->setAutoFillBackground(true);
    setColour(line, QPalette::Window, colour);
    line->setFixedHeight(thickness);
    return line;
}

} // namespace

frmAbout::frmAbout(AppContext context, QWidget* owner, std::unique_ptr<SystemInfoLookup> lookup)
    : QDialog(owner), m_ctx(context), m_lookup(std::move(lookup)) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About %1").arg(WindowServices::title()));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(appIcon());
    const DesignScale scale;
    keepLightPage(this);

    Image1 = named(new QLabel(this), "Image1");
    Image1->setPixmap(appIcon().pixmap(64, 64));
    Image1->setScaledContents(true);
    Image1->setGeometry(scale(14, 14, 41, 41));

    const ProgramVersion v = WindowServices::version();
    lblTitle = named(
        new QLabel(tr("%1 Version %2")
                       .arg(WindowServices::title(),
                            QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision)),
                   this),
        "lblTitle");
    QFont titleFont = lblTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.35);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    setColour(lblTitle, QPalette::WindowText, Qt::black);
    lblTitle->setGeometry(scale(72, 14, 314, 26));

    lblVersion = named(new QLabel(tr("Published by the Zorvane team."), this), "lblVersion");
    lblVersion->setWordWrap(true);
    lblVersion->setGeometry(scale(72, 44, 314, 40));

    // The etched rule, three fifths of the way down.
    Line1_1 = ruleLine("Line1_1", QColor(0x80, 0x80, 0x80), 1, this);
    Line1_1->setGeometry(scale(8, 148, 384, 1));
    Line1_0 = ruleLine("Line1_0", Qt::white, 2, this);
    Line1_0->setGeometry(scale(8, 150, 384, 2));

    lblDisclaimer =
        named(new QLabel(tr("This program is provided as it is, without warranty of any kind. "
                            "Use it at your own risk; the makers are not liable for any damage or "
                            "loss that comes of its use."),
                         this),
              "lblDisclaimer");
    lblDisclaimer->setWordWrap(true);
    setColour(lblDisclaimer, QPalette::WindowText, Qt::black);
    lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDisclaimer->setGeometry(scale(14, 162, 250, 80));

    cmdOK = named(new QPushButton(tr("OK"), this), "cmdOK");
    cmdOK->setDefault(true);
    cmdOK->setGeometry(scale(278, 162, 110, 28));
    cmdSysInfo = named(new QPushButton(tr("&System Info..."), this), "cmdSysInfo");
    cmdSysInfo->setGeometry(scale(278, 198, 110, 28));

    // OK is the default button, pressed by Enter unless another button has
    // the focus; Esc closes the box as well.
    // A longer disclaimer (another language, a larger font) grows the box
    // downwards rather than being cut off.
    const int disclaimerHeight =
        std::max(lblDisclaimer->height(), lblDisclaimer->heightForWidth(lblDisclaimer->width()));
    lblDisclaimer->resize(lblDisclaimer->width(), disclaimerHeight);
    setFixedSize(scale(400),
                 std::max(scale(250), lblDisclaimer->y() + disclaimerHeight + scale(8)));

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
}

frmAbout::~frmAbout() = default;

void frmAbout::StartSysInfo() {
    const std::optional<ProgramLaunch> launch = m_lookup ? m_lookup->find() : std::nullopt;
    if (launch && m_ctx.services.startProgram(launch->program, launch->arguments))
        return;
    m_ctx.services.message(this, tr("System Information Is Unavailable At This Time"));
}

void frmAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    centreOverOwner(this);
}
