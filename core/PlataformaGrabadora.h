// A Plataforma with no desktop: records every message, progress text and
// opened file, and answers questions and dialogs from scripted queues. Used by
// tests, the benchmarks and the manual's picture taker.
#pragma once

#include <QList>
#include <QQueue>
#include <functional>

#include "core/Plataforma.h"

namespace zorvandia {

class PlataformaGrabadora : public Plataforma {
  public:
    struct MensajeMostrado {
        QString texto;
        Icono icono;
    };

    // Scripted answers; when a queue is empty questions get No and dialogs cancel.
    QQueue<Respuesta> respuestas;
    QQueue<QString> rutasAbrir;
    QQueue<QString> rutasGuardar;
    bool abrirTieneExito = true;
    VisorPdf visorPdf = VisorPdf::Disponible;

    QList<MensajeMostrado> mensajes;
    QStringList progresos;
    QStringList abiertos;  // documents opened
    QStringList editados;  // files opened in the editor
    QList<PeticionDialogo> dialogos;
    int cesiones = 0;

    // Optional hooks (the command line prints messages as they come).
    std::function<void(const QString&, Icono)> alMostrar;
    std::function<void()> alCeder;

    Respuesta MostrarMensaje(const QString& texto, Icono icono) override;
    void Ceder() override;
    void TextoProgreso(const QString& texto) override { progresos.append(texto); }
    bool AbrirDocumento(const QString& ruta) override;
    VisorPdf BuscarVisorPdf() override { return visorPdf; }
    bool AbrirEnEditor(const QString& ruta) override;
    ResultadoDialogo DialogoAbrir(const PeticionDialogo& peticion) override;
    ResultadoDialogo DialogoGuardar(const PeticionDialogo& peticion) override;

    QStringList Textos() const;  // texts of the messages shown, in order
};

}  // namespace zorvandia
