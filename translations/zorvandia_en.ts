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
        <source>El manual está en:</source>
        <translation>The manual is at:</translation>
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
    <name>Filtros</name>
    <message>
        <source>ALTOS Y BAJOS</source>
        <translation>LOW AND HIGH NUMBERS</translation>
    </message>
    <message>
        <source>DECENAS</source>
        <translation>TENS</translation>
    </message>
    <message>
        <source>DISTANCIAS</source>
        <translation>DISTANCES</translation>
    </message>
    <message>
        <source>Filtrando ... Bajos y Altos</source>
        <translation>Filtering ... Low &amp; High numbers</translation>
    </message>
    <message>
        <source>Filtrando ... Decenas</source>
        <translation>Filtering ... Tens</translation>
    </message>
    <message>
        <source>Filtrando ... Distancias</source>
        <translation>Filtering ... Distances</translation>
    </message>
    <message>
        <source>Filtrando ... Grupos Relacionados</source>
        <translation>Filtering ... Related Groups</translation>
    </message>
    <message>
        <source>Filtrando ... Grupos de Números</source>
        <translation>Filtering ... Groups of numbers</translation>
    </message>
    <message>
        <source>Filtrando ... Pares e Impares</source>
        <translation>Filtering ... Odd &amp; Even numbers</translation>
    </message>
    <message>
        <source>Filtrando ... Posiciones</source>
        <translation>Filtering ... Positions</translation>
    </message>
    <message>
        <source>Filtrando ... Seguidos</source>
        <translation>Filtering ... Followed numbers</translation>
    </message>
    <message>
        <source>Filtrando ... Sumas</source>
        <translation>Filtering ... Sums</translation>
    </message>
    <message>
        <source>Filtrando ... Terminaciones</source>
        <translation>Filtering ... Completions</translation>
    </message>
    <message>
        <source>GRUPOS DE NUMEROS</source>
        <translation>GROUPS OF NUMBERS</translation>
    </message>
    <message>
        <source>GRUPOSRELACIONADOS</source>
        <translation>RELATEDGROUPS</translation>
    </message>
    <message>
        <source>PARES E IMPARES</source>
        <translation>ODD AND EVEN NUMBERS</translation>
    </message>
    <message>
        <source>POSICIONES</source>
        <translation>POSITIONS</translation>
    </message>
    <message>
        <source>SEGUIDOS</source>
        <translation>FOLLOWED NUMBERS</translation>
    </message>
    <message>
        <source>SUMAS</source>
        <translation>SUMS</translation>
    </message>
    <message>
        <source>TERMINACIONES</source>
        <translation>COMPLETIONS</translation>
    </message>
</context>
<context>
    <name>GarantiasTextos</name>
    <message>
        <source>    de 5          de 4           de 3          de 2          de 1          de 0</source>
        <translation>    of 5           of 4            of 3           of 2           of 1           of 0</translation>
    </message>
    <message>
        <source> Aciertos</source>
        <translation> Successes</translation>
    </message>
    <message>
        <source> Apuestas)</source>
        <translation> Tickets)</translation>
    </message>
    <message>
        <source>&amp;Calcular</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>Apuestas</source>
        <translation>Tickets</translation>
    </message>
    <message>
        <source>Apuestas actuales : </source>
        <translation>Current tickets : </translation>
    </message>
    <message>
        <source>Calculando garantías y porcentajes ...</source>
        <translation>Calculating guarantees and percentages ...</translation>
    </message>
    <message>
        <source>Cálculo de Garantías y de Porcentajes sólo sobre Números</source>
        <translation>Calculation of Guarantees and Percentages only Numbers</translation>
    </message>
    <message>
        <source>Detener el proceso</source>
        <translation>Stop</translation>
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
        <source>Guardar en modo ASCII(texto) las apuestas</source>
        <translation>Save tickets ASCII mode</translation>
    </message>
    <message>
        <source>Información para copiar y pegar en otro lugar</source>
        <translation>Copy/paste this information</translation>
    </message>
    <message>
        <source>Porcentajes</source>
        <translation>Percentages</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Ver informe de garantías en el Bloc de Notas</source>
        <translation>View summary of guarantees on notepad</translation>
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
        <source> : Debe rellenar al menos un acierto</source>
        <translation> : Minimum one success</translation>
    </message>
    <message>
        <source> : No ha marcado ningún número y hay aciertos seleccionados</source>
        <translation> : Mark some number</translation>
    </message>
    <message>
        <source> APUESTAS</source>
        <translation> TICKETS</translation>
    </message>
    <message>
        <source> apuestas)</source>
        <translation> tickets)</translation>
    </message>
    <message>
        <source>AVISO : La Base fue importada desde el fichero en ASCII:</source>
        <translation>WARNING : Base file imported from ASCII file:</translation>
    </message>
    <message>
        <source>AVISO: DEBE SELECCIONAR MINIMO 2 ESTRELLAS</source>
        <translation>WARNING: MINIMUM 2 STARS</translation>
    </message>
    <message>
        <source>AVISO: DEBE SELECCIONAR MINIMO 5 NUMEROS</source>
        <translation>WARNING: MINIMUM 5 NUMBERS</translation>
    </message>
    <message>
        <source>AVISO: ES OBLIGATORIO SELECCIONAR SOLO 2 ESTRELLAS</source>
        <translation>WARNING: MINIMUM 2 STARS</translation>
    </message>
    <message>
        <source>AVISO: HAY QUE SELECCIONAR 5 NUMEROS Y 2 ESTRELLAS PARA ESCRUTAR</source>
        <translation>WARNING: SELECT 5 NUMBERS AND 2 STARS TO CHECK</translation>
    </message>
    <message>
        <source>AVISO: Se han detectado valores distintos de (01,02,...,50) al importar algunas apuestas, </source>
        <translation>WARNING: There are values out of range (01,02,...,50), </translation>
    </message>
    <message>
        <source>AVISO: Se han importado 0 apuestas.</source>
        <translation>WARNING: 0 tickets imports.</translation>
    </message>
    <message>
        <source>AVISO: tiene que marcar 2 estrellas</source>
        <translation>WARNING: mark 2 stars</translation>
    </message>
    <message>
        <source>AVISO: tiene que marcar 5 números</source>
        <translation>WARNING: mark 5 numbers</translation>
    </message>
    <message>
        <source>Analizando ...</source>
        <translation>Generating ...</translation>
    </message>
    <message>
        <source>Debe importarlo de nuevo con la opción 'Desde fichero' si quiere que su Combinación parta de dicho fichero.</source>
        <translation>Use option 'From file' to import the ASCII file again.</translation>
    </message>
    <message>
        <source>EL FICHERO YA EXISTE, ¿ DESEA SOBREESCRIBIRLO ?</source>
        <translation>THE FILE ALREADY EXISTS, DO YOU WISH OVERWRITE IT ?</translation>
    </message>
    <message>
        <source>ERROR AL ABRIR EL FICHERO</source>
        <translation>ERROR OPENING FILE</translation>
    </message>
    <message>
        <source>ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS</source>
        <translation>ERROR WHEN GENERATING THE FILE ON NOTEPAD</translation>
    </message>
    <message>
        <source>ERROR AL GUARDAR EL FICHERO</source>
        <translation>ERROR SAVING FILE</translation>
    </message>
    <message>
        <source>ERROR AL GUARDAR EL FICHERO CON LA REDUCCION</source>
        <translation>ERROR WHEN SAVING THE FILE</translation>
    </message>
    <message>
        <source>ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO</source>
        <translation>ERROR OPENING FILE</translation>
    </message>
    <message>
        <source>ERROR en GRUPO</source>
        <translation>ERROR GROUP</translation>
    </message>
    <message>
        <source>ERROR: Algún número DESTINO(en rojo) no tiene asignado número ORIGEN (Rellene los Combos)</source>
        <translation>ERROR: There are destination numbers(red) without target numbers (Fill cbos)</translation>
    </message>
    <message>
        <source>ERROR: Cantidad de estrellas seleccionadas del sistema DESTINO(en rojo) distinto del sistema ORIGEN</source>
        <translation>ERROR: destination stars(red) &lt;&gt; source stars(yellow)</translation>
    </message>
    <message>
        <source>ERROR: Cantidad de números seleccionados del sistema DESTINO(en rojo) distinto del sistema ORIGEN</source>
        <translation>ERROR: destination numbers(red) &lt;&gt; source numbers(yellow) </translation>
    </message>
    <message>
        <source>ERROR: DEBE COMPLETAR LOS CAMPOS INTERVALO DE BOLETOS</source>
        <translation>ERROR: any field is empty</translation>
    </message>
    <message>
        <source>ERROR: EL INTERVALO DE BOLETOS DEBE ESTAR ENTRE 1 y </source>
        <translation>ERROR: ticket interval must be between 1 and </translation>
    </message>
    <message>
        <source>ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y </source>
        <translation>ERROR: Number ticket must be between 1 and </translation>
    </message>
    <message>
        <source>ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MAYOR QUE 0</source>
        <translation>ERROR: TICKETS TO GENERATE MUST BE &gt; 0</translation>
    </message>
    <message>
        <source>ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MENOR O IGUAL QUE EL Nº DE APUESTAS DEL SISTEMA TOTAL (tiene </source>
        <translation>ERROR: TICKETS TO GENERATE MUST BE &lt;= TICKETS TOTAL SYSTEM (has </translation>
    </message>
    <message>
        <source>ERROR: Esa estrella del sistema ORIGEN ya esta seleccionada</source>
        <translation>ERROR: This star is already selected</translation>
    </message>
    <message>
        <source>ERROR: Ese número del sistema ORIGEN ya esta seleccionado</source>
        <translation>ERROR: This number is already selected</translation>
    </message>
    <message>
        <source>ERROR: FICHERO DE AYUDA(ayudaZORVANDIA.pdf) NO ENCONTRADO O ERRONEO</source>
        <translation>ERROR OPENING HELP FILE(ayudaZORVANDIA.pdf)</translation>
    </message>
    <message>
        <source>ERROR: HAY MAS DE 2 ESTRELLAS SELECCIONADAS</source>
        <translation>ERROR: mark 2 stars</translation>
    </message>
    <message>
        <source>ERROR: Hay 0 apuestas importadas</source>
        <translation>ERROR: 0 tickets imports</translation>
    </message>
    <message>
        <source>ERROR: La distancia máxima debe ser mayor que la mínima</source>
        <translation>ERROR: minimum distance &gt; maximum distance</translation>
    </message>
    <message>
        <source>ERROR: La suma máxima debe ser menor que 240</source>
        <translation>ERROR: Maximum Sum &gt; 240</translation>
    </message>
    <message>
        <source>ERROR: La suma mínima debe ser mayor que 15</source>
        <translation>ERROR: Minimum Sum &lt; 15</translation>
    </message>
    <message>
        <source>ERROR: La suma mínima no puede ser mayor que la suma máxima</source>
        <translation>ERROR: Minimum Sum &gt; Maximum Sum</translation>
    </message>
    <message>
        <source>ERROR: NO ESTA CARGADO EL SISTEMA 1</source>
        <translation>ERROR: SYSTEM 1 IS EMPTY</translation>
    </message>
    <message>
        <source>ERROR: NO ESTA CARGADO EL SISTEMA 2</source>
        <translation>ERROR: SYSTEM 2 IS EMPTY</translation>
    </message>
    <message>
        <source>ERROR: NO HAY NINGUN SISTEMA GENERADO PARA GUARDARLO</source>
        <translation>ERROR: FINAL SYSTEM IS EMPTY</translation>
    </message>
    <message>
        <source>ERROR: NO HAY SIGUIENTE BOLETO</source>
        <translation>ERROR: There are no tickets</translation>
    </message>
    <message>
        <source>ERROR: NO SE HA ENCONTRADO LA IMAGEN EN LA RUTA ESPECIFICADA</source>
        <translation>ERROR: IMAGE NOT FOUND</translation>
    </message>
    <message>
        <source>ERROR: NO SE HAN CALCULADO LAS GARANTIAS NI LOS PORCENTAJES</source>
        <translation>ERROR: Data not available</translation>
    </message>
    <message>
        <source>ERROR: NO SE PUEDE GUARDAR, EL SISTEMA RESULTANTE TIENE 0 APUESTAS</source>
        <translation>ERROR: FINAL SYSTEM HAS 0 TICKETS</translation>
    </message>
    <message>
        <source>ERROR: No hay apuestas generadas</source>
        <translation>ERROR: There are no tickets</translation>
    </message>
    <message>
        <source>ERROR: No se permiten valores nulos</source>
        <translation>ERROR: Invalid value</translation>
    </message>
    <message>
        <source>ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR</source>
        <translation>ERROR: PRINTER ERROR</translation>
    </message>
    <message>
        <source>ERROR: Se han generado 0 apuestas después de condicionar, cambie las condiciones</source>
        <translation>ERROR: 0 tickets after filtering, please, change the filters</translation>
    </message>
    <message>
        <source>ERROR: Si activa Distancias Ordenadas, la diferencia de las distancias debe estar en orden ascendente</source>
        <translation>ERROR: If ordered distances activated then de dif. of distances must be in ascending order</translation>
    </message>
    <message>
        <source>ERROR: Si activa un intervalo, es obligatorio poner valores &gt; 0 en todos los demás intervalos de distancias</source>
        <translation>ERROR: all values have to be &gt; 0</translation>
    </message>
    <message>
        <source>ERROR: TIENE QUE SELECCIONAR 0 ESTRELLAS</source>
        <translation>ERROR: mark 0 stars</translation>
    </message>
    <message>
        <source>ERROR: TIENE QUE SELECCIONAR MINIMO 2 ESTRELLAS</source>
        <translation>ERROR: mark minimum 2 stars</translation>
    </message>
    <message>
        <source>ERROR: algún valor de distancia máxima esta en blanco</source>
        <translation>ERROR: some field of maximum distance is empty</translation>
    </message>
    <message>
        <source>ERROR: algún valor de distancia mínima esta en blanco</source>
        <translation>ERROR: some field of minimum distance is empty</translation>
    </message>
    <message>
        <source>ERROR: el valor de la suma de terminaciones máxima esta en blanco</source>
        <translation>ERROR: maximum value of sums of completions is empty</translation>
    </message>
    <message>
        <source>ERROR: el valor de la suma de terminaciones mínima esta en blanco</source>
        <translation>ERROR: minimum value of sums of completions is empty</translation>
    </message>
    <message>
        <source>ERROR: la suma de terminaciones máxima debe ser mayor que la mínima</source>
        <translation>ERROR: minimum value of sums of completions &gt; maximum value of sums of completions</translation>
    </message>
    <message>
        <source>ERRORES detectados al abrir la BASE:</source>
        <translation>ERRORS found opening XML File:</translation>
    </message>
    <message>
        <source>El fichero ha de estar en formato: 01020304050607 o 0102030405*0607 o 01,02,03,04,05+06,07 o 01 02 03 04 05 06 07</source>
        <translation>Valid formats file are: 01020304050607 or 0102030405*0607 or 01,02,03,04,05+06,07 or 01 02 03 04 05 06 07</translation>
    </message>
    <message>
        <source>HAY UN FICHERO IMPORTADO Y SE BORRARA, ¿ DESEA CONTINUAR DE TODAS FORMAS ?</source>
        <translation>THERE IS AN IMPORT FILE, DO YOU WANT TO CONTINUE ?</translation>
    </message>
    <message>
        <source>INTRODUZCA UN NOMBRE DE FICHERO</source>
        <translation>PLEASE, FILE NAME</translation>
    </message>
    <message>
        <source>NO EXISTE NINGUN FICHERO CON ESE NOMBRE</source>
        <translation>NO SUCH FILE NAME</translation>
    </message>
    <message>
        <source>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA CONTINUAR DE TODAS FORMAS ?</source>
        <translation>XML FILE NOT SAVED, CONTINUE ?</translation>
    </message>
    <message>
        <source>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA INICIALIZARLA DE TODAS FORMAS ?</source>
        <translation>XML FILE NOT SAVED, CONTINUE ?</translation>
    </message>
    <message>
        <source>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA SALIR DE TODAS FORMAS ?</source>
        <translation>XML FILE NOT SAVED, EXIT PROGRAM ?</translation>
    </message>
    <message>
        <source>No puede haber más condiciones que subgrupos activados</source>
        <translation>Condition marked &gt; subgroups selected</translation>
    </message>
    <message>
        <source>SOLO SE PUEDEN IMPORTAR </source>
        <translation>ONLY CAN BE IMPORTED </translation>
    </message>
    <message>
        <source>Se han generado más de 3.000.000 de apuestas, ¿ desea continuar ?</source>
        <translation>There are too many tickets generated (3.000.000), do you wish to continue ?</translation>
    </message>
    <message>
        <source>Si activa un subgrupo, debe de haber al menos una condición marcada</source>
        <translation>If you select some group then you must mark some condition</translation>
    </message>
    <message>
        <source>dichos caracteres han sido sustituidos por el 01.</source>
        <translation>values are changed by 01.</translation>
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
    <message>
        <source>¿ IMPRIMIR TODOS LOS BOLETOS ?</source>
        <translation>DO YOU WISH TO PRINT ALL TICKETS ?</translation>
    </message>
</context>
<context>
    <name>TablaTextosForm1</name>
    <message>
        <source>    Calcular</source>
        <translation>    Generate</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Desarrollos</source>
        <translation>&amp;Developments</translation>
    </message>
    <message>
        <source>&amp;Utilidades</source>
        <translation>&amp;Utilities</translation>
    </message>
    <message>
        <source>1.Bajos y Altos</source>
        <translation>1.Low &amp;&amp; High numbers</translation>
    </message>
    <message>
        <source>10.Posiciones</source>
        <translation>10.Positions</translation>
    </message>
    <message>
        <source>2.Decenas</source>
        <translation>2.Tens</translation>
    </message>
    <message>
        <source>3.Distancias</source>
        <translation>3.Distances</translation>
    </message>
    <message>
        <source>4.Grupos de números</source>
        <translation>4.Groups of numbers</translation>
    </message>
    <message>
        <source>5.Pares e Impares</source>
        <translation>5.Odd &amp;&amp; Even numbers</translation>
    </message>
    <message>
        <source>6.Seguidos</source>
        <translation>6.Followed numbers</translation>
    </message>
    <message>
        <source>7.Sumas</source>
        <translation>7.Sums</translation>
    </message>
    <message>
        <source>8.Terminaciones</source>
        <translation>8.Completions</translation>
    </message>
    <message>
        <source>9.Grupos Relacionados</source>
        <translation>9.Related Groups</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Abrir Base en XML</source>
        <translation>Open XML File</translation>
    </message>
    <message>
        <source>Abrir una BASE y filtros en XML</source>
        <translation>Open XML file and filters</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Open ASCII file</translation>
    </message>
    <message>
        <source>Acerca de ...</source>
        <translation>About ...</translation>
    </message>
    <message>
        <source>Activa y desactiva el modo Aleatorio</source>
        <translation>Random on/off</translation>
    </message>
    <message>
        <source>Activa y desactiva los ciclos en la reducción</source>
        <translation>Cycles on/off</translation>
    </message>
    <message>
        <source>Aleatorio</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Algebra de Combinaciones</source>
        <translation>Algebra</translation>
    </message>
    <message>
        <source>Análisis</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Apu. Iniciales :</source>
        <translation>Tickets .......:</translation>
    </message>
    <message>
        <source>Apu. reducidas :</source>
        <translation>Covered tickets ...:</translation>
    </message>
    <message>
        <source>Apu.condicionadas :</source>
        <translation>Filter tickets .........:</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Azar</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Buscar un sistema menor con la misma garantía</source>
        <translation>Search for a smaller system with the same guarantee</translation>
    </message>
    <message>
        <source>Calcular</source>
        <comment>Generate</comment>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Calcular</source>
        <comment>Generate Combination</comment>
        <translation>Generate Combination</translation>
    </message>
    <message>
        <source>Calcular Combinación</source>
        <translation>Generate Combination</translation>
    </message>
    <message>
        <source>Ciclos</source>
        <translation>Cycles</translation>
    </message>
    <message>
        <source>Comprobar Versión</source>
        <translation>Check Version</translation>
    </message>
    <message>
        <source>Desactiva todos los filtros sin borrarlos</source>
        <translation>Off all filters</translation>
    </message>
    <message>
        <source>Desde cero ...</source>
        <translation>From zero .....</translation>
    </message>
    <message>
        <source>Desde fichero</source>
        <translation>From file .......</translation>
    </message>
    <message>
        <source>Escrutador</source>
        <translation>Checker</translation>
    </message>
    <message>
        <source>Estrellas :</source>
        <translation>Stars :</translation>
    </message>
    <message>
        <source>Fichero :</source>
        <translation>File :</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Garantías</source>
        <translation>Guarantees</translation>
    </message>
    <message>
        <source>Garantías y Premios</source>
        <translation>Guarantees and Percentages</translation>
    </message>
    <message>
        <source>Genera X apuestas al azar</source>
        <translation>Generate X random tickets</translation>
    </message>
    <message>
        <source>Genera X estrellas al azar</source>
        <translation>Generate X random stars</translation>
    </message>
    <message>
        <source>Genera X números al azar</source>
        <translation>Generate X random numbers</translation>
    </message>
    <message>
        <source>Generador de Apuestas</source>
        <translation>Generate X randoms tickets</translation>
    </message>
    <message>
        <source>Guardando por favor espere ...</source>
        <translation>Saving please wait ...</translation>
    </message>
    <message>
        <source>Guardar Base en XML</source>
        <translation>Save XML File</translation>
    </message>
    <message>
        <source>Guardar las apuestas en Modo ASCII</source>
        <translation>Save tickets ASCII mode</translation>
    </message>
    <message>
        <source>Guardar modo ASCII</source>
        <translation>Save ASCII mode</translation>
    </message>
    <message>
        <source>Guardar una BASE y filtros en XML</source>
        <translation>Save XML file and filters</translation>
    </message>
    <message>
        <source>Imprimir Boletos</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Imprimir Combinación</source>
        <translation>Print Combination</translation>
    </message>
    <message>
        <source>Imprimir informe de apuestas detallado</source>
        <translation>Print summary of tickets</translation>
    </message>
    <message>
        <source>Inicializa a 100 el %</source>
        <translation>Ini to 100</translation>
    </message>
    <message>
        <source>Inicializa toda la combinación (filtros, números y estrellas)</source>
        <translation>Ini all (filters, numbers and stars)</translation>
    </message>
    <message>
        <source>Inicializa todas las estrellas</source>
        <translation>Ini all stars</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Ini all numbers</translation>
    </message>
    <message>
        <source>Juego de 12 estrellas</source>
        <translation>12-star game</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Help file</translation>
    </message>
    <message>
        <source>Marca/Desmarca esta columna</source>
        <translation>Unmark/Mark this column</translation>
    </message>
    <message>
        <source>Marca/Desmarca esta fila</source>
        <translation>Unmark/Mark this row</translation>
    </message>
    <message>
        <source>Muestra en el Bloc de Notas un resumen de la combinación BASE y sus filtros activos</source>
        <translation>View summary of numbers, stars and filters on notepad</translation>
    </message>
    <message>
        <source>Nueva Base en XML</source>
        <translation>New XML File</translation>
    </message>
    <message>
        <source>NºApues.</source>
        <translation>Tickets ...</translation>
    </message>
    <message>
        <source>Número de apuestas eliminadas por el filtro</source>
        <translation>Filter tickets</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Opciones de reducción</source>
        <translation>Covering options</translation>
    </message>
    <message>
        <source>Optimizar</source>
        <translation>Optimize</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Selecciona todas las estrellas</source>
        <translation>Select all stars</translation>
    </message>
    <message>
        <source>Selecciona todos los números</source>
        <translation>Select all numbers</translation>
    </message>
    <message>
        <source>Sistemas Propios</source>
        <translation>Systems</translation>
    </message>
    <message>
        <source>Tipo :</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Ver Informe de Apuestas Eliminadas</source>
        <translation>View Summary Eliminated Tickets</translation>
    </message>
    <message>
        <source>Ver Resumen de Filtros</source>
        <translation>View Summary of Numbers, Stars and Filters</translation>
    </message>
    <message>
        <source>Ver informe de apuestas eliminadas en el Bloc de Notas</source>
        <translation>View summary of eliminated tickets on notepad</translation>
    </message>
    <message>
        <source>Ver las apuestas en el Bloc de Notas</source>
        <translation>View tickets on notepad</translation>
    </message>
    <message>
        <source>Web: </source>
        <translation>Web: </translation>
    </message>
</context>
<context>
    <name>TextosAccesibles</name>
    <message>
        <source>, marcada</source>
        <translation>, marked</translation>
    </message>
    <message>
        <source>, marcado</source>
        <translation>, marked</translation>
    </message>
    <message>
        <source>, sin marcar</source>
        <comment>number</comment>
        <translation>, not marked</translation>
    </message>
    <message>
        <source>, sin marcar</source>
        <comment>star</comment>
        <translation>, not marked</translation>
    </message>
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
    <name>TextosImprimir</name>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>1. Margen Izquierdo :</source>
        <translation>1. Margin Left ......... :</translation>
    </message>
    <message>
        <source>2. Margen Superior  :</source>
        <translation>2. Margin Top ......... :</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>APUESTAS por BOLETO :</source>
        <translation>SELECT TICKETS/X ........ :</translation>
    </message>
    <message>
        <source>BASE ..... :</source>
        <translation>BASE ..... :</translation>
    </message>
    <message>
        <source>BOLETOS :</source>
        <translation>TICKETS/5:</translation>
    </message>
    <message>
        <source>Boleto anterior</source>
        <translation>Previous ticket</translation>
    </message>
    <message>
        <source>Boleto siguiente</source>
        <translation>Next ticket</translation>
    </message>
    <message>
        <source>Ca&amp;libración</source>
        <translation>Ca&amp;libration</translation>
    </message>
    <message>
        <source>Gráfico de Ayuda Reverso de los boletos</source>
        <translation>Graphics Help reverse of the tickets</translation>
    </message>
    <message>
        <source>IMPRESORA :</source>
        <translation>PRINTER :</translation>
    </message>
    <message>
        <source>IMPRIMIR TODOS LOS BOLETOS</source>
        <translation>PRINT ALL TICKETS</translation>
    </message>
    <message>
        <source>IMPRIMIR UN INTERVALO DE BOLETOS</source>
        <translation>PRINT SOME TICKETS</translation>
    </message>
    <message>
        <source>IMPRIMIR UN SOLO BOLETO</source>
        <translation>PRINT ONE TICKET</translation>
    </message>
    <message>
        <source>INTERVALO :</source>
        <translation>INTERVAL  :</translation>
    </message>
    <message>
        <source>Imp. &amp;Sigu.</source>
        <translation>Print &amp;Next</translation>
    </message>
    <message>
        <source>Imprime el contorno de todas las casillas del modelo para ajustar los márgenes</source>
        <translation>Prints the outline of every box of the model, to adjust the margins</translation>
    </message>
    <message>
        <source>Imprime el siguiente boleto</source>
        <translation>Print the next tickets</translation>
    </message>
    <message>
        <source>Imprime un resumen con la información general de la combinación</source>
        <translation>Print summary with general information</translation>
    </message>
    <message>
        <source>Imprimir Cabecera y Nº Boleto ......... :</source>
        <translation>Print header and tickets number :</translation>
    </message>
    <message>
        <source>Imprimir Códigos de Barras .............. :</source>
        <translation>Print bar codes :</translation>
    </message>
    <message>
        <source>Imprimir Estrellas .............................. :</source>
        <translation>Print Stars :</translation>
    </message>
    <message>
        <source>Nº DE BOLETO A IMPRIMIR :</source>
        <translation>TICKET/5 NUMBER TO PRINT:</translation>
    </message>
    <message>
        <source>ORIENTACION :</source>
        <translation>ORIENTATION :</translation>
    </message>
    <message>
        <source>PANEL DE IMPRESION</source>
        <translation>PANEL PRINT</translation>
    </message>
    <message>
        <source>PRECIO .. :</source>
        <translation>PRICE ..... :</translation>
    </message>
    <message>
        <source>Permite valores negativos</source>
        <translation>Allows negative values</translation>
    </message>
    <message>
        <source>TIPO BOLETO :</source>
        <translation>TICKET TYPE :</translation>
    </message>
    <message>
        <source>TIPO DE PAPEL :</source>
        <translation>PAPER TYPE :</translation>
    </message>
    <message>
        <source>VISTA PREVIA</source>
        <translation>PREVIEW</translation>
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
