<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>CamposFiltros</name>
    <message>
        <source>(Suma Mín-Máx): </source>
        <translation>(Sum Min-Max): </translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Aciertos en el grupo: </source>
        <translation>Success in the group: </translation>
    </message>
    <message>
        <source>BOLA </source>
        <translation>BALL </translation>
    </message>
    <message>
        <source>Decena del 01 al 09: </source>
        <translation>From 01 to 09: </translation>
    </message>
    <message>
        <source>Decena del 10 al 19: </source>
        <translation>From 10 to 19: </translation>
    </message>
    <message>
        <source>Decena del 20 al 29: </source>
        <translation>From 20 to 29: </translation>
    </message>
    <message>
        <source>Decena del 30 al 39: </source>
        <translation>From 30 to 39: </translation>
    </message>
    <message>
        <source>Decena del 40 al 50: </source>
        <translation>From 40 to 50: </translation>
    </message>
    <message>
        <source>Distancia entre números 1 y 2(Mín-Máx): </source>
        <translation>Numbers 1 and 2: </translation>
    </message>
    <message>
        <source>Distancia entre números 2 y 3(Mín-Máx): </source>
        <translation>Numbers 2 and 3: </translation>
    </message>
    <message>
        <source>Distancia entre números 3 y 4(Mín-Máx): </source>
        <translation>Numbers 3 and 4: </translation>
    </message>
    <message>
        <source>Distancia entre números 4 y 5(Mín-Máx): </source>
        <translation>Numbers 4 and 5: </translation>
    </message>
    <message>
        <source>Distancia general números del 1 al 5(Mín-Máx): </source>
        <translation>General(Numbers from 1 to 5): </translation>
    </message>
    <message>
        <source>Distancias ordenadas: </source>
        <translation>Ordered Distances: </translation>
    </message>
    <message>
        <source>Figuras jugadas: </source>
        <translation>Figures: </translation>
    </message>
    <message>
        <source>Filtro BAJOS Y ALTOS:</source>
        <translation>Filter LOW AND HIGH NUMBERS:</translation>
    </message>
    <message>
        <source>Filtro DECENAS:</source>
        <translation>Filter TENS:</translation>
    </message>
    <message>
        <source>Filtro DISTANCIAS:</source>
        <translation>Filter DISTANCES:</translation>
    </message>
    <message>
        <source>Filtro GRUPOS DE NUMEROS:</source>
        <translation>Filter GROUPS OF NUMBERS:</translation>
    </message>
    <message>
        <source>Filtro GRUPOS RELACIONADOS:</source>
        <translation>Filter RELATED GROUPS:</translation>
    </message>
    <message>
        <source>Filtro PARES E IMPARES:</source>
        <translation>Filter ODD AND EVEN NUMBERS:</translation>
    </message>
    <message>
        <source>Filtro POSICIONES:</source>
        <translation>Filter POSITIONS:</translation>
    </message>
    <message>
        <source>Filtro SEGUIDOS:</source>
        <translation>Filter FOLLOWED NUMBERS:</translation>
    </message>
    <message>
        <source>Filtro SUMAS:</source>
        <translation>Filter SUMS:</translation>
    </message>
    <message>
        <source>Filtro TERMINACIONES:</source>
        <translation>Filter COMPLETIONS:</translation>
    </message>
    <message>
        <source>Grupo </source>
        <translation>Group </translation>
    </message>
    <message>
        <source>Intervalo </source>
        <translation>Interval </translation>
    </message>
    <message>
        <source>Números 01 al 24: </source>
        <translation>Numbers 01 to 24: </translation>
    </message>
    <message>
        <source>Números 25 al 50: </source>
        <translation>Numbers 25 to 50: </translation>
    </message>
    <message>
        <source>Números Seguidos: </source>
        <translation>Followed Numbers: </translation>
    </message>
    <message>
        <source>Números en el grupo: </source>
        <translation>Numbers in the group: </translation>
    </message>
    <message>
        <source>Números jugados (Pares-Impares): </source>
        <translation>Numbers (Even-Odd): </translation>
    </message>
    <message>
        <source>Números seleccionados en cada bola:</source>
        <translation>Selected numbers in balls:</translation>
    </message>
    <message>
        <source>Suma de Terminaciones: </source>
        <translation>Sum of Completions: </translation>
    </message>
    <message>
        <source>Terminados en </source>
        <translation>Completions to </translation>
    </message>
</context>
<context>
    <name>CarpetaPrograma</name>
    <message>
        <source>no se puede abrir el editor de textos</source>
        <translation>cannot start the text editor</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta del programa</source>
        <translation>cannot create the program's folder</translation>
    </message>
</context>
<context>
    <name>DesdeFichero</name>
    <message>
        <source>AVISO: El sistema importado tiene apuestas repetidas y estas han sido eliminadas</source>
        <translation>WARNING: Import system have repeated tickets and these have been eliminated</translation>
    </message>
    <message>
        <source>LAS ESTRELLAS SE GENERARAN SECUENCIALMENTE(La combinación importada tiene %1 estrellas diferentes), ¿ DESEA CONTINUAR DE TODAS FORMAS ?</source>
        <translation>STARS MODE SECUENTIAL (There are %1 different stars), DO YOU CONTINUE ?</translation>
    </message>
    <message>
        <source>SOLO SE TRATARAN LOS NUMEROS DE LA COMBINACION AL IMPORTAR, FILTRAR O REDUCIR.</source>
        <translation>ONLY NUMBERS WILL BE COMBINATED.</translation>
    </message>
    <message>
        <source>TOTAL apuestas repetidas: </source>
        <translation>TOTAL repeated tickets: </translation>
    </message>
</context>
<context>
    <name>DestinosImpresion</name>
    <message>
        <source>Fichero PDF…</source>
        <translation>PDF file…</translation>
    </message>
    <message>
        <source>Ficheros PDF (*.PDF)|*.PDF|</source>
        <translation>PDF Files (*.PDF)|*.PDF|</translation>
    </message>
    <message>
        <source>Guardar Fichero PDF</source>
        <translation>Save PDF File</translation>
    </message>
    <message>
        <source>boletos</source>
        <translation>slips</translation>
    </message>
    <message>
        <source>calibración</source>
        <translation>calibration</translation>
    </message>
    <message>
        <source>resumen</source>
        <translation>summary</translation>
    </message>
</context>
<context>
    <name>DialogoFiltro</name>
    <message>
        <source>FIGURAS</source>
        <translation>FIGURES</translation>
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
    <name>DialogosFichero</name>
    <message>
        <source>Abrir Fichero</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Abrir Sistema</source>
        <translation>Open System</translation>
    </message>
    <message>
        <source>Abrir una BASE de ZORVANDIA en XML</source>
        <translation>Open XML file</translation>
    </message>
    <message>
        <source>Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|</source>
        <translation>Base File (*.XML)|*.XML|All Files (*.*)|*.*|</translation>
    </message>
    <message>
        <source>Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|Todos los archivos (*.*)|*.*|</source>
        <translation>Files (*.TXT)|*.TXT|Files (*.ASC)|*.ASC|All Files (*.*)|*.*|</translation>
    </message>
    <message>
        <source>Guardar una BASE de ZORVANDIA en XML</source>
        <translation>Save XML file</translation>
    </message>
</context>
<context>
    <name>EditorBloquesGrupos</name>
    <message>
        <source>Modificar</source>
        <translation>Modify</translation>
    </message>
</context>
<context>
    <name>GuardarApuestas</name>
    <message>
        <source>Guardar las apuestas en Modo ASCII</source>
        <translation>Save tickets ASCII mode</translation>
    </message>
</context>
<context>
    <name>ImportarASCII</name>
    <message>
        <source>Apuesta con menos de 5 números (Apuesta </source>
        <translation>Ticket haven't 5 numbers (Ticket </translation>
    </message>
    <message>
        <source>Apuesta con menos de 7 números (Apuesta </source>
        <translation>Ticket haven't 7 numbers (Ticket </translation>
    </message>
    <message>
        <source>Apuestas con estrellas fuera del intervalo 1-%1 (Apuesta </source>
        <translation>Tickets with stars not in 1-%1 (Ticket </translation>
    </message>
    <message>
        <source>Apuestas con números fuera del intervalo 1-50 (Apuesta </source>
        <translation>Tickets with numbers not in 1-50 (Ticket </translation>
    </message>
    <message>
        <source>Apuestas con números no en orden ascendente (Apuesta </source>
        <translation>Tickets with numbers not in ascendent order (Ticket </translation>
    </message>
    <message>
        <source>no se puede leer el fichero </source>
        <translation>cannot read the file </translation>
    </message>
    <message>
        <source>valor no numérico '%1' en la apuesta %2</source>
        <translation>not a number '%1' in ticket %2</translation>
    </message>
</context>
<context>
    <name>InformeEliminadas</name>
    <message>
        <source>1.BAJOS Y ALTOS: </source>
        <translation>1.LOW AND HIGH NUMBERS: </translation>
    </message>
    <message>
        <source>10.POSICIONES: </source>
        <translation>10.POSITIONS: </translation>
    </message>
    <message>
        <source>2.DECENAS: </source>
        <translation>2.TENS: </translation>
    </message>
    <message>
        <source>3.DISTANCIAS: </source>
        <translation>3.DISTANCES: </translation>
    </message>
    <message>
        <source>4.GRUPOS DE NUMEROS: </source>
        <translation>4.GROUPS OF NUMBERS: </translation>
    </message>
    <message>
        <source>5.PARES E IMPARES: </source>
        <translation>5.ODD AND EVEN NUMBERS: </translation>
    </message>
    <message>
        <source>6.SEGUIDOS: </source>
        <translation>6.FOLLOWED NUMBERS: </translation>
    </message>
    <message>
        <source>7.SUMAS: </source>
        <translation>7.SUMS: </translation>
    </message>
    <message>
        <source>8.TERMINACIONES: </source>
        <translation>8.COMPLETIONS: </translation>
    </message>
    <message>
        <source>9.GRUPOS RELACIONADOS: </source>
        <translation>9.RELATED GROUPS: </translation>
    </message>
    <message>
        <source>Eliminadas por cada Filtro Activo:</source>
        <translation>Eliminated:</translation>
    </message>
    <message>
        <source>TOTAL Apuestas Condicionadas: </source>
        <translation>TOTAL Filtered Tickets: </translation>
    </message>
    <message>
        <source>TOTAL Apuestas Eliminadas: </source>
        <translation>TOTAL Eliminated Tickets: </translation>
    </message>
    <message>
        <source>TOTAL Apuestas Iniciales: </source>
        <translation>TOTAL Tickets: </translation>
    </message>
    <message>
        <source>TOTAL Apuestas en Reducción: </source>
        <translation>TOTAL Covered Tickets: </translation>
    </message>
</context>
<context>
    <name>InformeImpreso</name>
    <message>
        <source>página %1 de %2</source>
        <translation>page %1 of %2</translation>
    </message>
</context>
<context>
    <name>InformeResumen</name>
    <message>
        <source>Base desde Fichero : </source>
        <translation>Base from File : </translation>
    </message>
    <message>
        <source>COMBINACION</source>
        <translation>COMBINATION</translation>
    </message>
    <message>
        <source>ESTRELLAS:</source>
        <translation>STARS:</translation>
    </message>
    <message>
        <source>FILTROS</source>
        <translation>FILTERS</translation>
    </message>
    <message>
        <source>Importe            : </source>
        <translation>Prize              : </translation>
    </message>
    <message>
        <source>NUMEROS:</source>
        <translation>NUMBERS:</translation>
    </message>
    <message>
        <source>Nombre combinación : </source>
        <translation>Name               : </translation>
    </message>
    <message>
        <source>Nº de Apuestas     : </source>
        <translation>Tickets            : </translation>
    </message>
    <message>
        <source>Programa           : ZORVAN </source>
        <translation>Program            : ZORVAN </translation>
    </message>
    <message>
        <source>RESUMEN</source>
        <translation>SUMMARY</translation>
    </message>
</context>
<context>
    <name>InformesDetallados</name>
    <message>
        <source>Apuestas ..... : </source>
        <translation>Tickets ...... : </translation>
    </message>
    <message>
        <source>Combinación ganadora: </source>
        <translation>Winning combination : </translation>
    </message>
    <message>
        <source>Condicionadas  : </source>
        <translation>Conditioned .. : </translation>
    </message>
    <message>
        <source>Estrellas .... : </source>
        <translation>Stars ........ : </translation>
    </message>
    <message>
        <source>Fecha ........ : </source>
        <translation>Date ......... : </translation>
    </message>
    <message>
        <source>Fecha ............. : </source>
        <translation>Date .............. : </translation>
    </message>
    <message>
        <source>INFORME DE APUESTAS</source>
        <translation>BETS REPORT</translation>
    </message>
    <message>
        <source>INFORME DEL ESCRUTINIO</source>
        <translation>CHECK REPORT</translation>
    </message>
    <message>
        <source>Iniciales .... : </source>
        <translation>Initial ...... : </translation>
    </message>
    <message>
        <source>Números ...... : </source>
        <translation>Numbers ...... : </translation>
    </message>
    <message>
        <source>Precio ....... : </source>
        <translation>Price ........ : </translation>
    </message>
    <message>
        <source>Reducidas .... : </source>
        <translation>Reduced ...... : </translation>
    </message>
    <message>
        <source>cat. </source>
        <translation>cat. </translation>
    </message>
</context>
<context>
    <name>LecturaBase</name>
    <message>
        <source>COMBINACION GANADORA</source>
        <translation>WINNING NUMBERS</translation>
    </message>
    <message>
        <source>ESTRELLAS MAYORES DE %1</source>
        <translation>STARS &gt; %1</translation>
    </message>
    <message>
        <source>FICHERO</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>NUMEROS</source>
        <translation>NUMBERS</translation>
    </message>
    <message>
        <source>REDUCCION</source>
        <translation>COVER</translation>
    </message>
    <message>
        <source>más de 7 valores</source>
        <translation>more than 7 values</translation>
    </message>
</context>
<context>
    <name>LecturaFiltros</name>
    <message>
        <source>más de 4 subgrupos en el grupo %1</source>
        <translation>more than 4 subgroups in group %1</translation>
    </message>
</context>
<context>
    <name>LecturaPlantilla</name>
    <message>
        <source>Modelo de boleto «%1»: %2</source>
        <translation>Slip model '%1': %2</translation>
    </message>
    <message>
        <source>campo desconocido «%1»</source>
        <translation>unknown field '%1'</translation>
    </message>
    <message>
        <source>campo repetido «%1»</source>
        <translation>field '%1' written twice</translation>
    </message>
    <message>
        <source>el documento debe ser un objeto</source>
        <translation>the document must be an object</translation>
    </message>
    <message>
        <source>falta el campo «%1»</source>
        <translation>field '%1' is missing</translation>
    </message>
    <message>
        <source>no es JSON válido (%1 en el byte %2)</source>
        <translation>not valid JSON (%1 at byte %2)</translation>
    </message>
    <message>
        <source>no se puede leer (</source>
        <translation>cannot be read (</translation>
    </message>
    <message>
        <source>ocupa más de 64 KiB</source>
        <translation>is larger than 64 KiB</translation>
    </message>
    <message>
        <source>«%1» debe ser un color #RRGGBB</source>
        <translation>'%1' must be a colour #RRGGBB</translation>
    </message>
    <message>
        <source>«%1» debe ser un número entero de %2 a %3</source>
        <translation>'%1' must be a whole number from %2 to %3</translation>
    </message>
    <message>
        <source>«%1» debe ser un objeto</source>
        <translation>'%1' must be an object</translation>
    </message>
    <message>
        <source>«%1» debe ser un texto de 1 a %2 caracteres, sin caracteres de control</source>
        <translation>'%1' must be a text of 1 to %2 characters, without control characters</translation>
    </message>
    <message>
        <source>«%1» debe ser una lista de %2 a %3 elementos</source>
        <translation>'%1' must be a list of %2 to %3 items</translation>
    </message>
    <message>
        <source>«%1» debe tener «down» o «across», solo uno</source>
        <translation>'%1' must have either 'down' or 'across'</translation>
    </message>
    <message>
        <source>«%1» se sale del boleto</source>
        <translation>'%1' lies outside the slip</translation>
    </message>
    <message>
        <source>«format» debe ser "%1"</source>
        <translation>'format' must be "%1"</translation>
    </message>
</context>
<context>
    <name>LineasFichero</name>
    <message>
        <source>el fichero ha cambiado mientras se leía</source>
        <translation>the file changed while it was read</translation>
    </message>
    <message>
        <source>error al leer el fichero</source>
        <translation>error reading the file</translation>
    </message>
    <message>
        <source>línea demasiado larga</source>
        <translation>line too long</translation>
    </message>
</context>
<context>
    <name>LogicaImprimir</name>
    <message>
        <source> Apuestas</source>
        <translation> Tickets</translation>
    </message>
</context>
<context>
    <name>ModelosUsuario</name>
    <message>
        <source>Hay más de %1 modelos de boleto en «%2»; el resto no se lee.</source>
        <translation>There are more than %1 slip models in '%2'; the rest are not read.</translation>
    </message>
    <message>
        <source>el nombre debe ser de 1 a 32 letras, cifras, «-» o «_» y no el de un modelo incorporado (820, 830)</source>
        <translation>the name must be 1 to 32 letters, digits, '-' or '_' and not that of a built-in model (820, 830)</translation>
    </message>
    <message>
        <source>no hay ningún modelo de boleto llamado %1</source>
        <translation>there is no slip model named %1</translation>
    </message>
</context>
<context>
    <name>PlantillaBoleto</name>
    <message>
        <source>La apuesta %1 tiene el número %2 y el modelo de boleto %3 no tiene casilla para él.</source>
        <translation>Bet %1 has number %2 and slip model %3 has no box for it.</translation>
    </message>
    <message>
        <source>La apuesta %1 tiene la estrella %2 y el modelo de boleto %3 no tiene casilla para ella.</source>
        <translation>Bet %1 has star %2 and slip model %3 has no box for it.</translation>
    </message>
</context>
<context>
    <name>RegistroErroresXML</name>
    <message>
        <source>%1 fuera del intervalo %2..%3</source>
        <translation>%1 out of range %2..%3</translation>
    </message>
    <message>
        <source>'%1' no es un número entero</source>
        <translation>'%1' is not a whole number</translation>
    </message>
    <message>
        <source>falta el atributo '%1' en &lt;%2&gt;</source>
        <translation>missing attribute '%1' in &lt;%2&gt;</translation>
    </message>
    <message>
        <source>más de 7 valores en '%1'</source>
        <translation>more than 7 values in '%1'</translation>
    </message>
</context>
<context>
    <name>SeccionesFiltrosInforme</name>
    <message>
        <source>Aciertos en algún Subgrupo: </source>
        <translation>Success in anyone of the Subgroups: </translation>
    </message>
    <message>
        <source>GRUPO </source>
        <translation>GROUP </translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Números en Subgrupo </source>
        <translation>Numbers in Subgroup </translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Yes</translation>
    </message>
</context>
<context>
    <name>TrabajoImpresion</name>
    <message>
        <source>Apuestas por Boleto: </source>
        <translation>Tickets/X ........ : </translation>
    </message>
    <message>
        <source>Calibración: </source>
        <translation>Calibration: </translation>
    </message>
    <message>
        <source>Combinación ...... : </source>
        <translation>Numbers .......... : </translation>
    </message>
    <message>
        <source>Las reglas miden 10 cm desde el origen de la impresora: lo que falte o sobre hasta el borde del papel es su desplazamiento.</source>
        <translation>The rulers measure 10 cm from the printer's origin: their distance to the paper's edge is the printer's offset.</translation>
    </message>
    <message>
        <source>Margen izquierdo: </source>
        <translation>Left margin: </translation>
    </message>
    <message>
        <source>Margen superior: </source>
        <translation>Top margin: </translation>
    </message>
    <message>
        <source>Nombre combinación : </source>
        <translation>File Name ........ : </translation>
    </message>
    <message>
        <source>Nº de Apuestas ... : </source>
        <translation>Tickets .......... : </translation>
    </message>
    <message>
        <source>Nº de Boletos .... : </source>
        <translation>Tickets/5 ........ : </translation>
    </message>
    <message>
        <source>Precio ........... : </source>
        <translation>Prize ............ : </translation>
    </message>
    <message>
        <source>Programa : </source>
        <translation>Program  : </translation>
    </message>
    <message>
        <source>RESUMEN</source>
        <translation>SUMMARY</translation>
    </message>
    <message>
        <source>Tipo de Boleto ... : </source>
        <translation>Ticket Type ...... : </translation>
    </message>
</context>
<context>
    <name>ValidacionDistancias</name>
    <message>
        <source>(números 1 y 2)</source>
        <translation>(numbers 1 and 2)</translation>
    </message>
    <message>
        <source>(números 2 y 3)</source>
        <translation>(numbers 2 and 3)</translation>
    </message>
    <message>
        <source>(números 3 y 4)</source>
        <translation>(numbers 3 and 4)</translation>
    </message>
    <message>
        <source>(números 4 y 5)</source>
        <translation>(numbers 4 and 5)</translation>
    </message>
    <message>
        <source>(números del 1 al 5)</source>
        <translation>(numbers from 1 to 5)</translation>
    </message>
</context>
<context>
    <name>VistaPreviaBoleto</name>
    <message>
        <source>Boleto %1 (%2 de %3)</source>
        <translation>Ticket %1 (%2 of %3)</translation>
    </message>
    <message>
        <source>Ningún boleto que imprimir</source>
        <translation>No tickets to print</translation>
    </message>
</context>
<context>
    <name>frmAciertos</name>
    <message>
        <source>ACIERTOS</source>
        <translation>SUCCESSES</translation>
    </message>
    <message>
        <source>Inicializa todos los aciertos</source>
        <translation>Ini all</translation>
    </message>
    <message>
        <source>Selecciona todos los aciertos</source>
        <translation>Select all</translation>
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
<context>
    <name>frmFiltroALTOSBAJOS</name>
    <message>
        <source>01 al 24 : </source>
        <translation>01 to 24 : </translation>
    </message>
    <message>
        <source>25 al 50 : </source>
        <translation>25 to 50 : </translation>
    </message>
    <message>
        <source>BAJOS Y ALTOS</source>
        <translation>LOW AND HIGH NUMBERS</translation>
    </message>
</context>
<context>
    <name>frmFiltroDECENAS</name>
    <message>
        <source>DECENAS</source>
        <translation>TENS</translation>
    </message>
    <message>
        <source>del 01 al 09 : </source>
        <translation>from 01 to 09 : </translation>
    </message>
    <message>
        <source>del 10 al 19 : </source>
        <translation>from 10 to 19 : </translation>
    </message>
    <message>
        <source>del 20 al 29 : </source>
        <translation>from 20 to 29 : </translation>
    </message>
    <message>
        <source>del 30 al 39 : </source>
        <translation>from 30 to 39 : </translation>
    </message>
    <message>
        <source>del 40 al 50 : </source>
        <translation>from 40 to 50 : </translation>
    </message>
</context>
<context>
    <name>frmFiltroDISTANCIAS</name>
    <message>
        <source>DISTANCIAS</source>
        <translation>DISTANCES</translation>
    </message>
    <message>
        <source>Distancias Ordenadas :</source>
        <translation>Ordered Distances :</translation>
    </message>
    <message>
        <source>General (números del 1 al 5) :         -</source>
        <translation>General(numbers from 1 to 5) :       - </translation>
    </message>
    <message>
        <source>Números 1 y 2 :         -</source>
        <translation>Numbers 1 and 2 :         - </translation>
    </message>
    <message>
        <source>Números 2 y 3 :         -</source>
        <translation>Numbers 2 and 3 :         - </translation>
    </message>
    <message>
        <source>Números 3 y 4 :         -</source>
        <translation>Numbers 3 and 4 :         - </translation>
    </message>
    <message>
        <source>Números 4 y 5 :         -</source>
        <translation>Numbers 4 and 5 :         - </translation>
    </message>
</context>
<context>
    <name>frmFiltroGRUPOS</name>
    <message>
        <source>GRUPO </source>
        <translation>GROUP </translation>
    </message>
    <message>
        <source>GRUPOS DE NUMEROS</source>
        <translation>GROUPS OF NUMBERS</translation>
    </message>
</context>
<context>
    <name>frmFiltroGRURELACIONADOS</name>
    <message>
        <source>ACIERTOS EN CUALQUIERA DE LOS SUBGRUPOS</source>
        <translation>SUCCESSES IN ANYONE OF THE SUBGROUPS</translation>
    </message>
    <message>
        <source>GRUPO </source>
        <translation>GROUP </translation>
    </message>
    <message>
        <source>GRUPOS RELACIONADOS</source>
        <translation>RELATED GROUPS</translation>
    </message>
    <message>
        <source>SUBGRUPO </source>
        <translation>SUBGROUP </translation>
    </message>
</context>
<context>
    <name>frmFiltroPARESIMPARES</name>
    <message>
        <source>Impares</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>PARES E IMPARES</source>
        <translation>ODD AND EVEN NUMBERS</translation>
    </message>
    <message>
        <source>Pares</source>
        <translation>Even</translation>
    </message>
</context>
<context>
    <name>frmFiltroPOSICIONES</name>
    <message>
        <source>BOLA </source>
        <translation>BALL </translation>
    </message>
    <message>
        <source>POSICIONES</source>
        <translation>POSITIONS</translation>
    </message>
</context>
<context>
    <name>frmFiltroSEGUIDOS</name>
    <message>
        <source>SEGUIDOS</source>
        <translation>FOLLOWED NUMBERS</translation>
    </message>
</context>
<context>
    <name>frmFiltroSUMAS</name>
    <message>
        <source>SUMAS</source>
        <translation>SUMS</translation>
    </message>
    <message>
        <source>Suma Máxima :</source>
        <translation>Maximum Sum :</translation>
    </message>
    <message>
        <source>Suma Mínima :</source>
        <translation>Minimum Sum :</translation>
    </message>
</context>
<context>
    <name>frmFiltroTERMINACIONES</name>
    <message>
        <source>Máximo valor permitido 45(09,19,29,39,49)</source>
        <translation>Maximum value 45(09,19,29,39,49)</translation>
    </message>
    <message>
        <source>Mínimo valor permitido 0(10,20,30,40,50)</source>
        <translation>Minimum value 0(10,20,30,40,50)</translation>
    </message>
    <message>
        <source>Suma de Terminaciones :          -</source>
        <translation>     Sums of Completions :          -</translation>
    </message>
    <message>
        <source>TERMINACIONES</source>
        <translation>COMPLETIONS</translation>
    </message>
    <message>
        <source>Terminados en </source>
        <translation>Completions to </translation>
    </message>
</context>
<context>
    <name>frmImprimir</name>
    <message>
        <source>no hay impresora elegida</source>
        <translation>no printer chosen</translation>
    </message>
</context>
</TS>
