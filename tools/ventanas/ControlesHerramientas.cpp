/*
 * Maps the checker's colours to Qt colours, gives labels an opaque background, reads a grid's
 * marks as number or star sets, and builds tool buttons that Enter does not press.
 */
#include "tools/ventanas/ControlesHerramientas.h"

#include "core/Juego.h"

namespace zorvandia {

QColor ColorQt(ColorEscrutar color) {
    switch (color) {
        case ColorEscrutar::RojoClaro:
            return {255, 192, 192};
        case ColorEscrutar::Blanco:
            return Qt::white;
        case ColorEscrutar::Gris:
            return {224, 224, 224};
        case ColorEscrutar::Amarillo:
            return {255, 255, 128};
        case ColorEscrutar::Verde:
            return {192, 255, 192};
    }
    // Reached only for a value outside the listed enumerators, which then paints white.
    return Qt::white;
}

void PintarFondo(QLabel* etiqueta, const QColor& fondo) {
    QPalette p = etiqueta->palette();
    p.setColor(QPalette::Window, fondo);
    etiqueta->setPalette(p);
    etiqueta->setAutoFillBackground(true);
}

MarcasNumeros NumerosDe(const RejillaNumeros* rejilla) {
    // Keeps only the low kMaxNumeros bits of the grid's marks, so any higher bit never reaches the
    // number set.
    return MarcasNumeros(rejilla->Marcas().to_ullong() & ((uint64_t{1} << kMaxNumeros) - 1));
}

MarcasEstrellas EstrellasDe(const RejillaNumeros* rejilla) {
    // The mask is built from NumEstrellas() at run time; with 11 stars it is (1 << 11) - 1 = 2047,
    // the low eleven bits.
    return MarcasEstrellas(rejilla->Marcas().to_ullong() & ((uint64_t{1} << NumEstrellas()) - 1));
}

QPushButton* BotonHerramienta(const QString& nombre, const QString& texto, const QString& ayuda,
                              QWidget* padre) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setToolTip(ayuda);
    b->setAutoDefault(false);
    return b;
}

}  // namespace zorvandia
