// Every window of the program, each with how to open it over a small state
// and the states a user brings it to (options, results, panels), in order.
// The manual's pictures and the window-size test both walk this one list.
#pragma once

#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/Estado.h"
#include "core/PlataformaGrabadora.h"
#include "engine/AjustesReduccion.h"
#include "files/DialogosFichero.h"
#include "print/ConfiguracionImpresion.h"

class QWidget;

namespace zorvandia {

// What a window needs around it, alive as long as the window.
struct EntornoVentana {
    Estado estado;
    PlataformaGrabadora plataforma;
    DialogosFichero dialogos;
    ConfiguracionImpresion config;
    std::vector<uint8_t> apuestas;
    QTemporaryDir carpeta;  // the files a state loads
    OpcionesReduccionTexto opciones;
    // A window that works while it yields (reduction, optimizer) records
    // here its size and its content's preferred size at every yield.
    QWidget* ventana = nullptr;
    std::vector<std::pair<QSize, QSize>> enMarcha;
    explicit EntornoVentana(Idioma idioma) { estado.Idioma = idioma; }
    void MedirAlCeder();
};

using AbrirVentana = std::function<std::unique_ptr<QWidget>(EntornoVentana&)>;
using CambioVentana = std::function<void(QWidget*, EntornoVentana&)>;

struct VentanaCatalogo {
    QString nombre;  // objectName
    AbrirVentana abrir;
    std::vector<std::pair<QString, CambioVentana>> cambios;
    // How many of the states come before the manual's picture: the window
    // with results in it, in the language it was opened in.
    size_t cambiosFoto = 0;
};

const std::vector<VentanaCatalogo>& CatalogoVentanas();

}  // namespace zorvandia
