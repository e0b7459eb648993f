/*
 * Provides the modal dialog base shared by the filter editors, together with widget builders for
 * count-set rows and the seven-figure panel. Closing, whether by the return button or the title
 * bar, first asks AlCerrar, which can keep the dialog open. QuitarCierre disables title-bar
 * closing altogether. Montar sets the layout and fixes the dialog's size to it. The figure panel
 * loads and saves a Figuras table whose flags 1..7 map to check boxes 0..6.
 */
#include "filters/ControlesEditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Mensajes.h"
#include "filters/ConjuntoAciertos.h"
#include "ui/LogicaPrincipal.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {
// A push button as wide as its caption ("M" or "Modificar"), not the style's
// minimum width of a text button; it follows later caption changes.
class BotonAjustado : public QPushButton {
  public:
    using QPushButton::QPushButton;
    QSize sizeHint() const override {
        QSize s = QPushButton::sizeHint();
        // The width is the caption's pixel advance plus 24 pixels of padding, so "M" gives a
        // narrow button. The height keeps the style's hint.
        s.setWidth(fontMetrics().horizontalAdvance(text()) + 24);
        return s;
    }
    // Matching the hint keeps the layout from shrinking the button below its caption.
    QSize minimumSizeHint() const override { return sizeHint(); }
};
}  // namespace

DialogoFiltro::DialogoFiltro(Estado& estado, int filtro, QWidget* parent)
    : QDialog(parent), estado_(estado), filtro_(filtro), pitido_([] { QApplication::beep(); }) {
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void DialogoFiltro::Pitar() {
    if (pitido_) pitido_();
}

// When AlCerrar refuses, the dialog stays open and false is returned. Otherwise the dialog ends
// with Accepted.
bool DialogoFiltro::Volver() {
    if (!AlCerrar()) return false;
    done(QDialog::Accepted);
    return true;
}

void DialogoFiltro::ActivarFiltro() {
    // An index outside 0..9 is ignored. A value of 1 marks the filter as on, not grey.
    if (filtro_ >= 0 && filtro_ < kNumFiltros) estado_.Activados[static_cast<size_t>(filtro_)] = 1;
}

QString DialogoFiltro::Texto(const QString& es, const QString& en) const {
    return zorvandia::Texto(estado_.Idioma, es, en);
}

QPushButton* DialogoFiltro::CrearBotonVolver() {
    auto* boton = new QPushButton(Texto(u"&Volver"_s, u"&Back"_s), this);
    boton->setObjectName(u"cmdVolver"_s);
    // With autoDefault off, pressing Enter in the dialog does not trigger Back.
    boton->setAutoDefault(false);
    connect(boton, &QPushButton::clicked, this, [this] { Volver(); });
    return boton;
}

// The window flags keep only the title, dropping the close button. The flag cleared here also
// makes closeEvent ignore every close request.
void DialogoFiltro::QuitarCierre() {
    cierreDesdeTitulo_ = false;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void DialogoFiltro::Montar(QLayout* disposicion) {
    setLayout(disposicion);
    // SetFixedSize ties the dialog's size to the layout's size hint, so the user cannot resize it
    // and it resizes itself when the content changes.
    disposicion->setSizeConstraint(QLayout::SetFixedSize);
}

void DialogoFiltro::closeEvent(QCloseEvent* evento) {
    // A close is refused either when QuitarCierre has run or when AlCerrar vetoes it. An accepted
    // close ends the dialog with Accepted, the same result Volver gives.
    if (!cierreDesdeTitulo_ || !AlCerrar()) {
        evento->ignore();
        return;
    }
    evento->accept();
    done(QDialog::Accepted);
}

void FilaConjunto::Mostrar(const Flags6& tabla) const {
    texto->setText(TextoConjunto(tabla));
}

FilaConjunto CrearFilaConjunto(QWidget* padre, QGridLayout* rejilla, int fila,
                               const QString& nombreEtiqueta, const QString& nombreTexto,
                               const QString& nombreBoton) {
    FilaConjunto f;
    // An empty label name leaves column 0 of that row empty.
    if (!nombreEtiqueta.isEmpty()) {
        f.etiqueta = new QLabel(padre);
        f.etiqueta->setObjectName(nombreEtiqueta);
        f.etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rejilla->addWidget(f.etiqueta, fila, 0);
    }
    f.texto = new QLineEdit(padre);
    f.texto->setObjectName(nombreTexto);
    f.texto->setReadOnly(true);
    f.texto->setMinimumWidth(110);
    rejilla->addWidget(f.texto, fila, 1);
    // The "M" button is built but not connected here; the caller wires it and can change its
    // caption later.
    f.boton = new BotonAjustado(u"M"_s, padre);
    f.boton->setObjectName(nombreBoton);
    f.boton->setAutoDefault(false);
    f.boton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    rejilla->addWidget(f.boton, fila, 2);
    return f;
}

PanelFiguras::PanelFiguras(int16_t idioma, QWidget* parent) : QWidget(parent) {
    // Check box i (object name chkFigura with index i, caption "i+1.") stands for figure i+1,
    // whose pattern appears in its label.
    static const std::array<QString, 7> kFiguras = {
        u"5-0"_s, u"4-1"_s, u"3-2"_s, u"3-1-1"_s, u"2-2-1"_s, u"2-1-1-1"_s, u"1-1-1-1-1"_s};
    auto* rejilla = new QGridLayout(this);
    rejilla->setContentsMargins(0, 0, 0, 0);
    auto* titulo = new QLabel(zorvandia::Texto(idioma, u"FIGURAS"_s, u"FIGURES"_s), this);
    titulo->setObjectName(u"lblTitFiguras"_s);
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);
    rejilla->addWidget(titulo, 0, 0, 1, 2);
    for (int i = 0; i < 7; ++i) {
        auto* casilla = new QCheckBox(QString::number(i + 1) + u'.', this);
        casilla->setObjectName(NombreIndexado(u"chkFigura"_s, i));
        auto* etiqueta = new QLabel(kFiguras[static_cast<size_t>(i)], this);
        etiqueta->setObjectName(NombreIndexado(u"lblFigura"_s, i));
        rejilla->addWidget(casilla, i + 1, 0);
        rejilla->addWidget(etiqueta, i + 1, 1);
        // The signal carries the box index 0..6, not the figure number.
        connect(casilla, &QCheckBox::toggled, this, [this, i] { Q_EMIT CasillaCambiada(i); });
        casillas_[static_cast<size_t>(i)] = casilla;
    }
}

void PanelFiguras::Cargar(const Figuras& figuras) {
    // Figuras is read at indices 1..7 and entry 0 is not touched. Only a flag of exactly 1 checks
    // its box.
    for (int f = 1; f <= 7; ++f) Casilla(f - 1)->setChecked(figuras[static_cast<size_t>(f)] == 1);
}

void PanelFiguras::Guardar(Figuras& figuras) const {
    // Each figure's flag is written as 1 when its box is checked and 0 when it is not.
    for (int f = 1; f <= 7; ++f) figuras[static_cast<size_t>(f)] = Casilla(f - 1)->isChecked();
}

}  // namespace zorvandia
