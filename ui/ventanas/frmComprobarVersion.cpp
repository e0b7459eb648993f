/*
 * Builds the version-check dialog and runs the check on demand. The constructor lays out the
 * controls, applies the texts in the window's language and wires cmdComprobar to Comprobar.
 * Comprobar blocks both buttons and sets comprobando_ while ComprobarVersion runs, so the header's
 * AlCerrar refuses to close the window meanwhile. It then writes the coloured state and the news
 * and frees the buttons again. FijarLimites must come before Comprobar for its limits to take
 * effect.
 */
#include "ui/ventanas/frmComprobarVersion.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/Traduccion.h"
#include "ui/ComprobarVersion.h"
#include "ui/Enlaces.h"
#include "widgets/Controles.h"
#include "widgets/TamanosVentanas.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

QPlainTextEdit* CajaLectura(QWidget* padre, const QString& nombre, int lineas) {
    auto* caja = Nombrado(new QPlainTextEdit(padre), nombre);
    caja->setReadOnly(true);
    // Sets the height to exactly `lineas` lines of the box's font plus a fixed 12 pixels; with a
    // 16-pixel line spacing and 4 lines the box is 76 pixels high.
    caja->setFixedHeight(caja->fontMetrics().lineSpacing() * lineas + 12);
    return caja;
}

}  // namespace

frmComprobarVersion::frmComprobarVersion(zorvandia::Idioma idioma, QWidget* padre)
    : DialogoModal(idioma, padre) {
    setObjectName(u"frmComprobarVersion"_s);
    Construir();
    AplicarTextos();
    // Making it the default button lets Enter start the check, and the focus starts here because
    // the version box takes none.
    cmdComprobar_->setDefault(true);
    cmdComprobar_->setFocus();
    connect(cmdComprobar_, &QPushButton::clicked, this, [this] { Comprobar(); });
}

void frmComprobarVersion::Construir() {
    lblVersion_ = Nombrado(new QLabel(this), u"lblVersion"_s);
    txtVersion_ =
        Nombrado(new QLineEdit(QString::fromUtf16(kVersionPrograma), this), u"txtVersion"_s);
    txtVersion_->setReadOnly(true);
    txtVersion_->setFocusPolicy(Qt::NoFocus);
    // Caps the version box at the width TamanoTexto gives it for 10 and 1, so with Qt::AlignLeft
    // in the grid it stays short instead of spanning column 1.
    txtVersion_->setMaximumWidth(TamanoTexto(txtVersion_, 10, 1).width());
    lblEstado_ = Nombrado(new QLabel(this), u"lblEstado"_s);
    txtEstado_ = CajaLectura(this, u"txtEstado"_s, 4);
    lblNovedades_ = Nombrado(new QLabel(this), u"lblNovedades"_s);
    txtNovedades_ = CajaLectura(this, u"txtNovedades"_s, 7);
    // With the scroll bar always present, the text width does not change when long news arrive.
    txtNovedades_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cmdComprobar_ = Nombrado(new QPushButton(this), u"cmdComprobar"_s);
    lblComprobando_ = Nombrado(new QLabel(this), u"lblComprobando"_s);
    // Hidden except while Comprobar runs a check.
    lblComprobando_->setVisible(false);
    cmdVolver_ = CrearBotonVolver();

    auto* rejilla = new QGridLayout;
    rejilla->addWidget(lblVersion_, 0, 0);
    rejilla->addWidget(txtVersion_, 0, 1, Qt::AlignLeft);
    rejilla->addWidget(lblEstado_, 1, 0, Qt::AlignTop);
    rejilla->addWidget(txtEstado_, 1, 1);
    rejilla->addWidget(lblNovedades_, 2, 0, Qt::AlignTop);
    rejilla->addWidget(txtNovedades_, 2, 1);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdComprobar_);
    botones->addWidget(lblComprobando_);
    botones->addStretch(1);
    botones->addWidget(cmdVolver_);
    rejilla->addLayout(botones, 3, 0, 1, 2);
    // Column 1 holds both text boxes, so this sets their minimum width.
    rejilla->setColumnMinimumWidth(1, 460);
    // DialogoModal::Montar installs the grid and sizes the dialog from it, so every control is
    // placed before this call.
    Montar(rejilla);
}

void frmComprobarVersion::AplicarTextos() {
    // Each text goes through the translator for the window's language under the context
    // frmComprobarVersion.
    setWindowTitle(En(Idioma()).translate("frmComprobarVersion", "Comprobar versión"));
    lblVersion_->setText(En(Idioma()).translate("frmComprobarVersion", "Versión Actual"));
    lblEstado_->setText(En(Idioma()).translate("frmComprobarVersion", "Estado"));
    lblNovedades_->setText(En(Idioma()).translate("frmComprobarVersion", "Novedades"));
    cmdComprobar_->setText(En(Idioma()).translate("frmComprobarVersion", "Comprobar"));
    lblComprobando_->setText(En(Idioma()).translate("frmComprobarVersion", "Comprobando ..."));
}

void frmComprobarVersion::Comprobar() {
    // Clears the previous result and blocks both buttons. A disabled cmdVolver makes Escape do
    // nothing, and comprobando_ makes AlCerrar refuse the title-bar close.
    txtEstado_->clear();
    txtNovedades_->clear();
    lblComprobando_->setVisible(true);
    cmdComprobar_->setEnabled(false);
    cmdVolver_->setEnabled(false);
    comprobando_ = true;
    // The check completes before the next line runs; its result carries the state text, its colour
    // and the news.
    const ResultadoVersion r = ComprobarVersion(DireccionWeb(), Idioma(), limites_);
    QPalette paleta = txtEstado_->palette();
    // r.color is read as a packed RGB value and colours only the state text.
    paleta.setColor(QPalette::Text, QColor::fromRgb(r.color));
    txtEstado_->setPalette(paleta);
    txtEstado_->setPlainText(r.estado);
    // CR LF pairs become single LF so each line break counts once in the plain text box.
    txtNovedades_->setPlainText(QString(r.novedades).replace(u"\r\n"_s, u"\n"_s));
    // Clearing the flag and re-enabling the buttons lets the window close again.
    comprobando_ = false;
    cmdComprobar_->setEnabled(true);
    cmdVolver_->setEnabled(true);
    lblComprobando_->setVisible(false);
}

}  // namespace zorvandia
