<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>AcercaDe</name>
    <message>
        <source>Acerca de ...</source>
        <translation>About ...</translation>
    </message>
    <message>
        <source>El autor de ZORVANDIA</source>
        <translation>The author of ZORVANDIA</translation>
    </message>
    <message>
        <source>Ir a </source>
        <translation>Go to </translation>
    </message>
</context>
<context>
    <name>ComprobarVersion</name>
    <message>
        <source>Consulte más información en </source>
        <translation>See more information at </translation>
    </message>
    <message>
        <source>Error de conexión</source>
        <translation>Connection error</translation>
    </message>
    <message>
        <source>Error de conexión a internet</source>
        <translation>Connection error</translation>
    </message>
    <message>
        <source>Existe una nueva versión disponible</source>
        <translation>There is a new version available</translation>
    </message>
    <message>
        <source>No ha sido posible comprobar la versión.</source>
        <translation>Has not been possible to check the version.</translation>
    </message>
    <message>
        <source>Nueva versión: </source>
        <translation>New version: </translation>
    </message>
    <message>
        <source>Usted ya tiene la última versión.
No hay nueva versión disponible.</source>
        <translation>You already have the latest version.
No new version available.</translation>
    </message>
</context>
<context>
    <name>DialogoModal</name>
    <message>
        <source>&amp;Volver</source>
        <translation>&amp;Back</translation>
    </message>
</context>
<context>
    <name>Enlaces</name>
    <message>
        <source>El manual está en:
</source>
        <translation>The manual is at:
</translation>
    </message>
    <message>
        <source>El sistema no tiene un programa que abra documentos (xdg-open), así que el manual no se puede mostrar.</source>
        <translation>The system has no program that opens documents (xdg-open), so the manual cannot be shown.</translation>
    </message>
    <message>
        <source>No hay ningún visor de PDF instalado para abrir el manual.</source>
        <translation>No PDF viewer is installed to open the manual.</translation>
    </message>
    <message>
        <source>¿Abrir la carpeta que lo contiene?</source>
        <translation>Open the folder that holds it?</translation>
    </message>
</context>
<context>
    <name>FicherosRecientes</name>
    <message>
        <source>No se encuentra el fichero: </source>
        <translation>File not found: </translation>
    </message>
</context>
<context>
    <name>GarantiasTextos</name>
    <message>
        <source> Aciertos</source>
        <translation> Successes</translation>
    </message>
    <message>
        <source> Apuestas)</source>
        <translation> Tickets)</translation>
    </message>
    <message>
        <source>Apuestas actuales : </source>
        <translation>Current tickets : </translation>
    </message>
    <message>
        <source>Cálculo de Garantías y de Porcentajes sólo sobre Números</source>
        <translation>Calculation of Guarantees and Percentages only Numbers</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA CONDICIONADO</source>
        <translation>Guarantees over FILTER SYSTEM</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA IMPORTADO</source>
        <translation>Guarantees over IMPORT SYSTEM</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA TOTAL</source>
        <translation>Guarantees over TOTAL SYSTEM</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>All</translation>
    </message>
    <message>
        <source>si </source>
        <translation>if </translation>
    </message>
</context>
<context>
    <name>LogicaForm1</name>
    <message>
        <source>El juego de %1 estrellas se usará al abrir de nuevo el programa.</source>
        <translation>The %1-star game is played from the program's next start.</translation>
    </message>
</context>
<context>
    <name>Mensajes</name>
    <message>
        <source>Analizando ...</source>
        <translation>Generating ...</translation>
    </message>
    <message>
        <source>estrella fuera de 1..%1: </source>
        <translation>star out of 1..%1: </translation>
    </message>
    <message>
        <source>estrella repetida: </source>
        <translation>repeated star: </translation>
    </message>
    <message>
        <source>número fuera de 1..%1: </source>
        <translation>number out of 1..%1: </translation>
    </message>
    <message>
        <source>número repetido: </source>
        <translation>repeated number: </translation>
    </message>
</context>
<context>
    <name>TextosAccesibles</name>
    <message>
        <source>Estrella </source>
        <translation>Star </translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Stars</translation>
    </message>
    <message>
        <source>Las flechas mueven; Espacio o Intro marca o desmarca</source>
        <translation>The arrows move; Space or Enter marks or unmarks</translation>
    </message>
    <message>
        <source>Número </source>
        <translation>Number </translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numbers</translation>
    </message>
</context>
<context>
    <name>TextosForm1</name>
    <message>
        <source>Copiar apuestas</source>
        <translation>Copy tickets</translation>
    </message>
</context>
<context>
    <name>frmComprobarVersion</name>
    <message>
        <source>Comprobando ...</source>
        <translation>Checking ...</translation>
    </message>
    <message>
        <source>Comprobar</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Comprobar versión</source>
        <translation>Check version</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Novedades</source>
        <translation>News</translation>
    </message>
    <message>
        <source>Versión Actual</source>
        <translation>Current Version</translation>
    </message>
</context>
<context>
    <name>frmEscrutar</name>
    <message>
        <source>&amp;Al azar</source>
        <translation>&amp;Random</translation>
    </message>
    <message>
        <source>&amp;Escrutar</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>Pr&amp;int</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Open ASCII File</translation>
    </message>
    <message>
        <source>Cómo habrían ido estas apuestas en sorteos pasados</source>
        <translation>How these tickets would have done in past draws</translation>
    </message>
    <message>
        <source>ESCRUTADOR</source>
        <translation>CHECKER</translation>
    </message>
    <message>
        <source>Escruta la combinación</source>
        <translation>Check tickets</translation>
    </message>
    <message>
        <source>Escrutando ...</source>
        <translation>Checking ...</translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Stars</translation>
    </message>
    <message>
        <source>Estrellas Ganadoras</source>
        <translation>Lucky Stars</translation>
    </message>
    <message>
        <source>Genera automáticamente una combinación ganadora</source>
        <translation>Generate random winning numbers and lucky stars</translation>
    </message>
    <message>
        <source>Historial</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Imprime la combinación</source>
        <translation>Print tickets</translation>
    </message>
    <message>
        <source>Imprime un informe de apuestas detallado</source>
        <translation>Print summary of tickets</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Ini all numbers</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Números Ganadores</source>
        <translation>Winning Numbers</translation>
    </message>
    <message>
        <source>Premios</source>
        <translation>Prizes</translation>
    </message>
    <message>
        <source>Resumen de Premios</source>
        <translation>Summary of Prizes</translation>
    </message>
</context>
</TS>
