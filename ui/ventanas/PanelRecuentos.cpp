/*
 * Builds the counts frame: a grid of three rows that each read count x multiplier = total, the
 * optimize button beside the reduced row, a footer with the combination summary and three action
 * images each wrapped in a hover frame, and a centred calculate image and label. CrearFila makes
 * one row's widgets and the constructor places them, so the row structs keep the pointers that
 * callers read and write later. No signals are connected here.
 */
#include "ui/ventanas/PanelRecuentos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/NombreIndexado.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

// Names come from two suffixes: title and count box take sufijo, multiplier and total take
// sufijoAux; for example "Iniciales" gives lblTitApuestasIniciales and txtApuestasIniciales, and
// "InicialesAUX" gives lblEstrellasInicialesAUX and txtTOTALInicialesAUX.
FilaCuentas PanelRecuentos::CrearFila(const QString& sufijo, const QString& sufijoAux) {
    FilaCuentas f;
    f.titulo = CrearEtiqueta(this, u"lblTitApuestas"_s + sufijo);
    f.apuestas = CrearCaja(this, u"txtApuestas"_s + sufijo, u"0"_s);
    f.multiplicador = CrearEtiqueta(this, u"lblEstrellas"_s + sufijoAux, u"1"_s);
    f.multiplicador->setAlignment(Qt::AlignCenter);
    f.total = CrearCaja(this, u"txtTOTAL"_s + sufijoAux, u"0"_s);
    // Measured in the panel's font: room for "00,000,000" plus 14 pixels, so an eight-digit count
    // with group separators fits.
    const int ancho = fontMetrics().horizontalAdvance(u"00,000,000"_s) + 14;
    for (QLineEdit* c : {f.apuestas, f.total}) {
        c->setAlignment(Qt::AlignRight);
        c->setMinimumWidth(ancho);
    }
    f.multiplicador->setMinimumWidth(fontMetrics().horizontalAdvance(u"000"_s));
    return f;
}

PanelRecuentos::PanelRecuentos(QWidget* padre) : QFrame(padre) {
    setObjectName(u"picApuestas"_s);
    auto* capa = new QVBoxLayout(this);

    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(6);
    iniciales = CrearFila(u"Iniciales"_s, u"InicialesAUX"_s);
    condicionadas = CrearFila(u"Condicionadas"_s, u"CondicionadasAUX"_s);
    reducidas = CrearFila(u"Reducidas"_s, u"ReducidasAUX"_s);
    int fila = 0;
    // Each FilaCuentas copy holds the same pointers as the member, so placing the copies places
    // the member widgets; rows go to grid rows 0, 1 and 2, with new "x" and "=" labels in columns
    // 2 and 4.
    for (const FilaCuentas& f : {iniciales, condicionadas, reducidas}) {
        rejilla->addWidget(f.titulo, fila, 0);
        rejilla->addWidget(f.apuestas, fila, 1);
        rejilla->addWidget(new QLabel(u"x"_s, this), fila, 2, Qt::AlignCenter);
        rejilla->addWidget(f.multiplicador, fila, 3);
        rejilla->addWidget(new QLabel(u"="_s, this), fila, 4, Qt::AlignCenter);
        rejilla->addWidget(f.total, fila, 5);
        ++fila;
    }
    cmdOptimizar = new QPushButton(this);
    cmdOptimizar->setObjectName(u"cmdOptimizar"_s);
    cmdOptimizar->setEnabled(false);
    // Grid row 2 is the reduced row, so the disabled optimize button sits in column 6, right of
    // the reduced total.
    rejilla->addWidget(cmdOptimizar, 2, 6);
    capa->addLayout(rejilla);

    auto* pie = new QHBoxLayout;
    lblTipoCombinacion = CrearEtiqueta(this, u"lblTipoCombinacion"_s);
    lblTipoCombinacion->setProperty("resumen", true);
    pie->addWidget(lblTipoCombinacion, 1);
    cmdGuardarReduccion = CrearImagen(this, u"cmdGuardarReduccion"_s, u"file-down"_s, 20);
    cmdImprimirInformeApuestas =
        CrearImagen(this, u"cmdImprimirInformeApuestas"_s, u"receipt"_s, 20);
    cmdVerenBlocdeNotas = CrearImagen(this, u"cmdVerenBlocdeNotas"_s, u"notebook-text"_s, 20);
    int i = 0;
    // BordeApuestas[0..2] wrap save, print and notepad in that order; the layout holds the frames,
    // not the buttons themselves.
    for (QToolButton* b : {cmdGuardarReduccion, cmdImprimirInformeApuestas, cmdVerenBlocdeNotas}) {
        BordeApuestas[i] = new MarcoResalte(NombreIndexado(u"BordeApuestas"_s, i), b, this);
        pie->addWidget(BordeApuestas[i]);
        ++i;
    }
    capa->addLayout(pie);

    auto* calcular = new QHBoxLayout;
    imgCalcular = CrearImagen(this, u"imgCalcular"_s, u"calculator"_s, 36);
    // The image's frame gets the indexed name ShapeBorde with index 0, continuing the series that
    // the tool strip uses for 1 to 8.
    marcoImgCalcular = new MarcoResalte(NombreIndexado(u"ShapeBorde"_s, 0), imgCalcular, this);
    lblCalcular = new EtiquetaPulsable(this);
    lblCalcular->setObjectName(u"lblCalcular"_s);
    lblCalcular->setTextFormat(Qt::PlainText);
    lblCalcular->setCursor(Qt::PointingHandCursor);
    // Bold and 1.4 times the default size (a 9 pt font becomes 12.6 pt); the green is set for both
    // active and inactive groups, so it keeps its colour when the window loses focus.
    QFont grande = lblCalcular->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.4);
    lblCalcular->setFont(grande);
    QPalette verde = lblCalcular->palette();
    verde.setColor(QPalette::Active, QPalette::WindowText, QColor(21, 128, 61));
    verde.setColor(QPalette::Inactive, QPalette::WindowText, QColor(21, 128, 61));
    lblCalcular->setPalette(verde);
    BordeCalcular = new MarcoResalte(u"BordeCalcular"_s, lblCalcular, this);
    // Equal stretches on both sides centre the image and label pair across the panel.
    calcular->addStretch(1);
    calcular->addWidget(marcoImgCalcular);
    calcular->addWidget(BordeCalcular);
    calcular->addStretch(1);
    capa->addLayout(calcular);
    capa->addStretch(1);
}

}  // namespace zorvandia
