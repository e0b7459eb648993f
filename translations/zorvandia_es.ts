<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>AcercaDe</name>
    <message>
        <source>Acerca de ...</source>
        <translation>Acerca de ...</translation>
    </message>
    <message>
        <source>El autor de ZORVANDIA</source>
        <translation>El autor de ZORVANDIA</translation>
    </message>
    <message>
        <source>Ir a </source>
        <translation>Ir a </translation>
    </message>
</context>
<context>
    <name>ComprobarVersion</name>
    <message>
        <source>Consulte más información en </source>
        <translation>Consulte más información en </translation>
    </message>
    <message>
        <source>Error de conexión</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Error de conexión a internet</source>
        <translation>Error de conexión a internet</translation>
    </message>
    <message>
        <source>Existe una nueva versión disponible</source>
        <translation>Existe una nueva versión disponible</translation>
    </message>
    <message>
        <source>No ha sido posible comprobar la versión.</source>
        <translation>No ha sido posible comprobar la versión.</translation>
    </message>
    <message>
        <source>Nueva versión: </source>
        <translation>Nueva versión: </translation>
    </message>
    <message>
        <source>Usted ya tiene la última versión.
No hay nueva versión disponible.</source>
        <translation>Usted ya tiene la última versión.
No hay nueva versión disponible.</translation>
    </message>
</context>
<context>
    <name>DialogoModal</name>
    <message>
        <source>&amp;Volver</source>
        <translation>&amp;Volver</translation>
    </message>
</context>
<context>
    <name>Enlaces</name>
    <message>
        <source>El manual está en:
</source>
        <translation>El manual está en:
</translation>
    </message>
    <message>
        <source>El sistema no tiene un programa que abra documentos (xdg-open), así que el manual no se puede mostrar.</source>
        <translation>El sistema no tiene un programa que abra documentos (xdg-open), así que el manual no se puede mostrar.</translation>
    </message>
    <message>
        <source>No hay ningún visor de PDF instalado para abrir el manual.</source>
        <translation>No hay ningún visor de PDF instalado para abrir el manual.</translation>
    </message>
    <message>
        <source>¿Abrir la carpeta que lo contiene?</source>
        <translation>¿Abrir la carpeta que lo contiene?</translation>
    </message>
</context>
<context>
    <name>FicherosRecientes</name>
    <message>
        <source>No se encuentra el fichero: </source>
        <translation>No se encuentra el fichero: </translation>
    </message>
</context>
<context>
    <name>GarantiasTextos</name>
    <message>
        <source> Aciertos</source>
        <translation> Aciertos</translation>
    </message>
    <message>
        <source> Apuestas)</source>
        <translation> Apuestas)</translation>
    </message>
    <message>
        <source>Apuestas actuales : </source>
        <translation>Apuestas actuales : </translation>
    </message>
    <message>
        <source>Cálculo de Garantías y de Porcentajes sólo sobre Números</source>
        <translation>Cálculo de Garantías y de Porcentajes sólo sobre Números</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA CONDICIONADO</source>
        <translation>Garantías sobre el SISTEMA CONDICIONADO</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA IMPORTADO</source>
        <translation>Garantías sobre el SISTEMA IMPORTADO</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA TOTAL</source>
        <translation>Garantías sobre el SISTEMA TOTAL</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>si </source>
        <translation>si </translation>
    </message>
</context>
<context>
    <name>LogicaForm1</name>
    <message>
        <source>El juego de %1 estrellas se usará al abrir de nuevo el programa.</source>
        <translation>El juego de %1 estrellas se usará al abrir de nuevo el programa.</translation>
    </message>
</context>
<context>
    <name>Mensajes</name>
    <message>
        <source>Analizando ...</source>
        <translation>Analizando ...</translation>
    </message>
    <message>
        <source>estrella fuera de 1..%1: </source>
        <translation>estrella fuera de 1..%1: </translation>
    </message>
    <message>
        <source>estrella repetida: </source>
        <translation>estrella repetida: </translation>
    </message>
    <message>
        <source>número fuera de 1..%1: </source>
        <translation>número fuera de 1..%1: </translation>
    </message>
    <message>
        <source>número repetido: </source>
        <translation>número repetido: </translation>
    </message>
</context>
<context>
    <name>TextosAccesibles</name>
    <message>
        <source>Estrella </source>
        <translation>Estrella </translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Estrellas</translation>
    </message>
    <message>
        <source>Las flechas mueven; Espacio o Intro marca o desmarca</source>
        <translation>Las flechas mueven; Espacio o Intro marca o desmarca</translation>
    </message>
    <message>
        <source>Número </source>
        <translation>Número </translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Números</translation>
    </message>
</context>
<context>
    <name>TextosForm1</name>
    <message>
        <source>Copiar apuestas</source>
        <translation>Copiar apuestas</translation>
    </message>
</context>
<context>
    <name>frmComprobarVersion</name>
    <message>
        <source>Comprobando ...</source>
        <translation>Comprobando ...</translation>
    </message>
    <message>
        <source>Comprobar</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Comprobar versión</source>
        <translation>Comprobar versión</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Novedades</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>Versión Actual</source>
        <translation>Versión Actual</translation>
    </message>
</context>
<context>
    <name>frmEscrutar</name>
    <message>
        <source>&amp;Al azar</source>
        <translation>&amp;Al azar</translation>
    </message>
    <message>
        <source>&amp;Escrutar</source>
        <translation>&amp;Escrutar</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Abrir una combinación en ASCII</translation>
    </message>
    <message>
        <source>Cómo habrían ido estas apuestas en sorteos pasados</source>
        <translation>Cómo habrían ido estas apuestas en sorteos pasados</translation>
    </message>
    <message>
        <source>ESCRUTADOR</source>
        <translation>ESCRUTADOR</translation>
    </message>
    <message>
        <source>Escruta la combinación</source>
        <translation>Escruta la combinación</translation>
    </message>
    <message>
        <source>Escrutando ...</source>
        <translation>Escrutando ...</translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Estrellas</translation>
    </message>
    <message>
        <source>Estrellas Ganadoras</source>
        <translation>Estrellas Ganadoras</translation>
    </message>
    <message>
        <source>Genera automáticamente una combinación ganadora</source>
        <translation>Genera automáticamente una combinación ganadora</translation>
    </message>
    <message>
        <source>Historial</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Imprime la combinación</source>
        <translation>Imprime la combinación</translation>
    </message>
    <message>
        <source>Imprime un informe de apuestas detallado</source>
        <translation>Imprime un informe de apuestas detallado</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Inicializa todos los números</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Números Ganadores</source>
        <translation>Números Ganadores</translation>
    </message>
    <message>
        <source>Premios</source>
        <translation>Premios</translation>
    </message>
    <message>
        <source>Resumen de Premios</source>
        <translation>Resumen de Premios</translation>
    </message>
</context>
</TS>
