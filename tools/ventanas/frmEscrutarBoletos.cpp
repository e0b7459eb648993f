/*
 * PanelBoletos shows one page of five bet rows together with page navigation. Each row has an
 * ordinal cell, kAnchoApuestaFinal value cells, and two hit cells joined by a "+". Vaciar blanks
 * the cells and disables paging. Mostrar fills every row from a PaginaBoletos, which frmEscrutar
 * gets from sesion_.MostrarBoleto, and sets the paging buttons from its flags. The buttons and
 * txtIrBoleto are public, so frmEscrutar connects them itself.
 */
#include "tools/ventanas/frmEscrutarBoletos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/Mensajes.h"
#include "core/NombreIndexado.h"
#include "core/Traduccion.h"
#include "widgets/TamanosVentanas.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// A framed cell as large as the widest text it shows, `muestra`.
QLabel* Celda(const QString& nombre, const QString& muestra, QWidget* padre) {
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    // The fixed size comes from the sample text, so a cell never resizes when its text changes;
    // "00" fits two-digit values and "00000000" fits eight-digit ordinals.
    l->setFixedSize(TamanoCelda(l, muestra));
    return l;
}

QPushButton* Boton(const QString& nombre, const QString& texto, const QString& ayuda,
                   QWidget* padre) {
    QPushButton* b = BotonHerramienta(nombre, texto, ayuda, padre);
    // Every button gets the width of "<<" plus two average characters, so "<" and ">>" come out
    // equally wide.
    b->setFixedWidth(TamanoCelda(b, u"<<"_s).width() + 2 * b->fontMetrics().averageCharWidth());
    return b;
}

}  // namespace

PanelBoletos::PanelBoletos(Idioma idioma, QWidget* padre) : QWidget(padre) {
    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(2);
    // Column 0 holds the ordinal. The first kAnchoApuesta values fill columns from 1 on, and the
    // rest skip one column, which leaves an empty spacer. Columns 10 and 12 take the hits cells.
    for (int r = 0; r < 5; ++r) {
        lblNuApuesta[r] = Celda(NombreIndexado(u"lblNuApuesta"_s, r), u"00000000"_s, this);
        rejilla->addWidget(lblNuApuesta[r], r, 0);
        for (int c = 0; c < kAnchoApuestaFinal; ++c) {
            // Cells are stored flat, row by row. Row r, value c sits at kAnchoApuestaFinal*r + c,
            // the same formula Mostrar uses.
            const int i = kAnchoApuestaFinal * r + c;
            lblColumna[i] = Celda(NombreIndexado(u"lblColumna"_s, i), u"00"_s, this);
            rejilla->addWidget(lblColumna[i], r, c < kAnchoApuesta ? c + 1 : c + 2);
        }
        lblAciertosN[r] = Celda(NombreIndexado(u"lblAciertosN"_s, r), u"00"_s, this);
        lblAciertosE[r] = Celda(NombreIndexado(u"lblAciertosE"_s, r), u"00"_s, this);
        rejilla->addWidget(lblAciertosN[r], r, 10);
        rejilla->addWidget(new QLabel(u"+"_s, this), r, 11);
        rejilla->addWidget(lblAciertosE[r], r, 12);
    }
    // Columns 6 and 9 get at least 8 pixels as spacers, and column 13 takes all extra width, so
    // the cells stay packed to the left.
    rejilla->setColumnMinimumWidth(6, 8);
    rejilla->setColumnMinimumWidth(9, 8);
    rejilla->setColumnStretch(13, 1);

    lblNumeroBoleto = new QLabel(this);
    lblNumeroBoleto->setObjectName(u"lblNumeroBoleto"_s);
    cmdPrimero = Boton(u"cmdPrimero"_s, u"<<"_s,
                       En(idioma).translate("frmEscrutarBoletos", "Boleto primero"), this);
    cmdRetroceder = Boton(u"cmdRetroceder"_s, u"<"_s,
                          En(idioma).translate("frmEscrutarBoletos", "Retroceder boleto"), this);
    cmdAvanzar = Boton(u"cmdAvanzar"_s, u">"_s,
                       En(idioma).translate("frmEscrutarBoletos", "Avanzar boleto"), this);
    cmdUltimo = Boton(u"cmdUltimo"_s, u">>"_s,
                      En(idioma).translate("frmEscrutarBoletos", "Boleto último"), this);
    lblIrNumeroBoleto =
        new QLabel(En(idioma).translate("frmEscrutarBoletos", "Ir Nº Boleto :"), this);
    lblIrNumeroBoleto->setObjectName(u"lblIrNumeroBoleto"_s);
    // The box starts at page "1" and accepts at most nine characters, and its width fits nine
    // zeros plus 8 pixels.
    txtIrBoleto = new QLineEdit(u"1"_s, this);
    txtIrBoleto->setObjectName(u"txtIrBoleto"_s);
    txtIrBoleto->setMaxLength(9);
    txtIrBoleto->setFixedWidth(TamanoCelda(txtIrBoleto, u"000000000"_s).width() + 8);

    auto* navegacion = new QHBoxLayout;
    navegacion->addWidget(lblNumeroBoleto);
    navegacion->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{cmdPrimero, cmdRetroceder, cmdAvanzar,
                                                      cmdUltimo, lblIrNumeroBoleto, txtIrBoleto})
        navegacion->addWidget(w);
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->addLayout(rejilla);
    columna->addLayout(navegacion);
    // The panel starts blank, with paging disabled until the first Mostrar.
    Vaciar();
}

// Value cells go white and hit cells grey, and the four paging buttons are disabled. Ordinals and
// lblNumeroBoleto keep their last text.
void PanelBoletos::Vaciar() {
    for (QLabel* l : lblColumna) {
        l->clear();
        PintarFondo(l, Qt::white);
    }
    for (int r = 0; r < 5; ++r) {
        lblAciertosN[r]->clear();
        lblAciertosE[r]->clear();
        PintarFondo(lblAciertosN[r], ColorQt(ColorEscrutar::Gris));
        PintarFondo(lblAciertosE[r], ColorQt(ColorEscrutar::Gris));
    }
    for (QPushButton* b : {cmdPrimero, cmdRetroceder, cmdAvanzar, cmdUltimo}) b->setEnabled(false);
}

void PanelBoletos::Mostrar(const PaginaBoletos& p, Idioma idioma) {
    // Rows without a bet skip their hit cells below, so on a short page Vaciar blanks those cells
    // first; otherwise the previous page's hits would stay.
    if (p.corta) Vaciar();
    for (int r = 0; r < 5; ++r) {
        const FilaBoleto& f = p.filas[static_cast<size_t>(r)];
        lblNuApuesta[r]->setText(QString::number(f.ordinal));
        lblNuApuesta[r]->setToolTip(QString::number(f.ordinal));
        for (int c = 0; c < kAnchoApuestaFinal; ++c) {
            QLabel* celda = lblColumna[kAnchoApuestaFinal * r + c];
            // Values are padded to two digits, so 7 shows as "07". Rows without a bet get empty
            // text but still take their colours.
            celda->setText(f.conApuesta ? QStringLiteral("%1").arg(
                                              f.valores[static_cast<size_t>(c)], 2, 10, QChar(u'0'))
                                        : QString());
            PintarFondo(celda, ColorQt(f.colores[static_cast<size_t>(c)]));
        }
        if (!f.conApuesta) continue;
        lblAciertosN[r]->setText(QString::number(f.aciertosNumeros));
        lblAciertosE[r]->setText(QString::number(f.aciertosEstrellas));
        PintarFondo(lblAciertosN[r], ColorQt(f.colorAciertos));
        PintarFondo(lblAciertosE[r], ColorQt(f.colorAciertos));
    }
    lblNumeroBoleto->setText(En(idioma).translate("frmEscrutarBoletos", "Boleto : ") +
                             QString::number(p.boleto));
    // Each paging button follows its own flag in the page, for example back being off on page 1 if
    // the page says so.
    cmdPrimero->setEnabled(p.primero);
    cmdRetroceder->setEnabled(p.retroceder);
    cmdAvanzar->setEnabled(p.avanzar);
    cmdUltimo->setEnabled(p.ultimo);
}

}  // namespace zorvandia
