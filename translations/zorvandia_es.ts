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
        <source>El manual está en:</source>
        <translation>El manual está en:</translation>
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
    <name>Filtros</name>
    <message>
        <source>ALTOS Y BAJOS</source>
        <translation>ALTOS Y BAJOS</translation>
    </message>
    <message>
        <source>DECENAS</source>
        <translation>DECENAS</translation>
    </message>
    <message>
        <source>DISTANCIAS</source>
        <translation>DISTANCIAS</translation>
    </message>
    <message>
        <source>Filtrando ... Bajos y Altos</source>
        <translation>Filtrando ... Bajos y Altos</translation>
    </message>
    <message>
        <source>Filtrando ... Decenas</source>
        <translation>Filtrando ... Decenas</translation>
    </message>
    <message>
        <source>Filtrando ... Distancias</source>
        <translation>Filtrando ... Distancias</translation>
    </message>
    <message>
        <source>Filtrando ... Grupos Relacionados</source>
        <translation>Filtrando ... Grupos Relacionados</translation>
    </message>
    <message>
        <source>Filtrando ... Grupos de Números</source>
        <translation>Filtrando ... Grupos de Números</translation>
    </message>
    <message>
        <source>Filtrando ... Pares e Impares</source>
        <translation>Filtrando ... Pares e Impares</translation>
    </message>
    <message>
        <source>Filtrando ... Posiciones</source>
        <translation>Filtrando ... Posiciones</translation>
    </message>
    <message>
        <source>Filtrando ... Seguidos</source>
        <translation>Filtrando ... Seguidos</translation>
    </message>
    <message>
        <source>Filtrando ... Sumas</source>
        <translation>Filtrando ... Sumas</translation>
    </message>
    <message>
        <source>Filtrando ... Terminaciones</source>
        <translation>Filtrando ... Terminaciones</translation>
    </message>
    <message>
        <source>GRUPOS DE NUMEROS</source>
        <translation>GRUPOS DE NUMEROS</translation>
    </message>
    <message>
        <source>GRUPOSRELACIONADOS</source>
        <translation>GRUPOSRELACIONADOS</translation>
    </message>
    <message>
        <source>PARES E IMPARES</source>
        <translation>PARES E IMPARES</translation>
    </message>
    <message>
        <source>POSICIONES</source>
        <translation>POSICIONES</translation>
    </message>
    <message>
        <source>SEGUIDOS</source>
        <translation>SEGUIDOS</translation>
    </message>
    <message>
        <source>SUMAS</source>
        <translation>SUMAS</translation>
    </message>
    <message>
        <source>TERMINACIONES</source>
        <translation>TERMINACIONES</translation>
    </message>
</context>
<context>
    <name>GarantiasTextos</name>
    <message>
        <source>    de 5          de 4           de 3          de 2          de 1          de 0</source>
        <translation>    de 5          de 4           de 3          de 2          de 1          de 0</translation>
    </message>
    <message>
        <source> Aciertos</source>
        <translation> Aciertos</translation>
    </message>
    <message>
        <source> Apuestas)</source>
        <translation> Apuestas)</translation>
    </message>
    <message>
        <source>&amp;Calcular</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>Apuestas</source>
        <translation>Apuestas</translation>
    </message>
    <message>
        <source>Apuestas actuales : </source>
        <translation>Apuestas actuales : </translation>
    </message>
    <message>
        <source>Calculando garantías y porcentajes ...</source>
        <translation>Calculando garantías y porcentajes ...</translation>
    </message>
    <message>
        <source>Cálculo de Garantías y de Porcentajes sólo sobre Números</source>
        <translation>Cálculo de Garantías y de Porcentajes sólo sobre Números</translation>
    </message>
    <message>
        <source>Detener el proceso</source>
        <translation>Detener el proceso</translation>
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
        <source>Guardar en modo ASCII(texto) las apuestas</source>
        <translation>Guardar en modo ASCII(texto) las apuestas</translation>
    </message>
    <message>
        <source>Información para copiar y pegar en otro lugar</source>
        <translation>Información para copiar y pegar en otro lugar</translation>
    </message>
    <message>
        <source>Porcentajes</source>
        <translation>Porcentajes</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Ver informe de garantías en el Bloc de Notas</source>
        <translation>Ver informe de garantías en el Bloc de Notas</translation>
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
        <source> : Debe rellenar al menos un acierto</source>
        <translation> : Debe rellenar al menos un acierto</translation>
    </message>
    <message>
        <source> : No ha marcado ningún número y hay aciertos seleccionados</source>
        <translation> : No ha marcado ningún número y hay aciertos seleccionados</translation>
    </message>
    <message>
        <source> APUESTAS</source>
        <translation> APUESTAS</translation>
    </message>
    <message>
        <source> apuestas)</source>
        <translation> apuestas)</translation>
    </message>
    <message>
        <source>AVISO : La Base fue importada desde el fichero en ASCII:</source>
        <translation>AVISO : La Base fue importada desde el fichero en ASCII:</translation>
    </message>
    <message>
        <source>AVISO: DEBE SELECCIONAR MINIMO 2 ESTRELLAS</source>
        <translation>AVISO: DEBE SELECCIONAR MINIMO 2 ESTRELLAS</translation>
    </message>
    <message>
        <source>AVISO: DEBE SELECCIONAR MINIMO 5 NUMEROS</source>
        <translation>AVISO: DEBE SELECCIONAR MINIMO 5 NUMEROS</translation>
    </message>
    <message>
        <source>AVISO: ES OBLIGATORIO SELECCIONAR SOLO 2 ESTRELLAS</source>
        <translation>AVISO: ES OBLIGATORIO SELECCIONAR SOLO 2 ESTRELLAS</translation>
    </message>
    <message>
        <source>AVISO: HAY QUE SELECCIONAR 5 NUMEROS Y 2 ESTRELLAS PARA ESCRUTAR</source>
        <translation>AVISO: HAY QUE SELECCIONAR 5 NUMEROS Y 2 ESTRELLAS PARA ESCRUTAR</translation>
    </message>
    <message>
        <source>AVISO: Se han detectado valores distintos de (01,02,...,50) al importar algunas apuestas, </source>
        <translation>AVISO: Se han detectado valores distintos de (01,02,...,50) al importar algunas apuestas, </translation>
    </message>
    <message>
        <source>AVISO: Se han importado 0 apuestas.</source>
        <translation>AVISO: Se han importado 0 apuestas.</translation>
    </message>
    <message>
        <source>AVISO: tiene que marcar 2 estrellas</source>
        <translation>AVISO: tiene que marcar 2 estrellas</translation>
    </message>
    <message>
        <source>AVISO: tiene que marcar 5 números</source>
        <translation>AVISO: tiene que marcar 5 números</translation>
    </message>
    <message>
        <source>Analizando ...</source>
        <translation>Analizando ...</translation>
    </message>
    <message>
        <source>Debe importarlo de nuevo con la opción 'Desde fichero' si quiere que su Combinación parta de dicho fichero.</source>
        <translation>Debe importarlo de nuevo con la opción 'Desde fichero' si quiere que su Combinación parta de dicho fichero.</translation>
    </message>
    <message>
        <source>EL FICHERO YA EXISTE, ¿ DESEA SOBREESCRIBIRLO ?</source>
        <translation>EL FICHERO YA EXISTE, ¿ DESEA SOBREESCRIBIRLO ?</translation>
    </message>
    <message>
        <source>ERROR AL ABRIR EL FICHERO</source>
        <translation>ERROR AL ABRIR EL FICHERO</translation>
    </message>
    <message>
        <source>ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS</source>
        <translation>ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS</translation>
    </message>
    <message>
        <source>ERROR AL GUARDAR EL FICHERO</source>
        <translation>ERROR AL GUARDAR EL FICHERO</translation>
    </message>
    <message>
        <source>ERROR AL GUARDAR EL FICHERO CON LA REDUCCION</source>
        <translation>ERROR AL GUARDAR EL FICHERO CON LA REDUCCION</translation>
    </message>
    <message>
        <source>ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO</source>
        <translation>ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO</translation>
    </message>
    <message>
        <source>ERROR en GRUPO</source>
        <translation>ERROR en GRUPO</translation>
    </message>
    <message>
        <source>ERROR: Algún número DESTINO(en rojo) no tiene asignado número ORIGEN (Rellene los Combos)</source>
        <translation>ERROR: Algún número DESTINO(en rojo) no tiene asignado número ORIGEN (Rellene los Combos)</translation>
    </message>
    <message>
        <source>ERROR: Cantidad de estrellas seleccionadas del sistema DESTINO(en rojo) distinto del sistema ORIGEN</source>
        <translation>ERROR: Cantidad de estrellas seleccionadas del sistema DESTINO(en rojo) distinto del sistema ORIGEN</translation>
    </message>
    <message>
        <source>ERROR: Cantidad de números seleccionados del sistema DESTINO(en rojo) distinto del sistema ORIGEN</source>
        <translation>ERROR: Cantidad de números seleccionados del sistema DESTINO(en rojo) distinto del sistema ORIGEN</translation>
    </message>
    <message>
        <source>ERROR: DEBE COMPLETAR LOS CAMPOS INTERVALO DE BOLETOS</source>
        <translation>ERROR: DEBE COMPLETAR LOS CAMPOS INTERVALO DE BOLETOS</translation>
    </message>
    <message>
        <source>ERROR: EL INTERVALO DE BOLETOS DEBE ESTAR ENTRE 1 y </source>
        <translation>ERROR: EL INTERVALO DE BOLETOS DEBE ESTAR ENTRE 1 y </translation>
    </message>
    <message>
        <source>ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y </source>
        <translation>ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y </translation>
    </message>
    <message>
        <source>ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MAYOR QUE 0</source>
        <translation>ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MAYOR QUE 0</translation>
    </message>
    <message>
        <source>ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MENOR O IGUAL QUE EL Nº DE APUESTAS DEL SISTEMA TOTAL (tiene </source>
        <translation>ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MENOR O IGUAL QUE EL Nº DE APUESTAS DEL SISTEMA TOTAL (tiene </translation>
    </message>
    <message>
        <source>ERROR: Esa estrella del sistema ORIGEN ya esta seleccionada</source>
        <translation>ERROR: Esa estrella del sistema ORIGEN ya esta seleccionada</translation>
    </message>
    <message>
        <source>ERROR: Ese número del sistema ORIGEN ya esta seleccionado</source>
        <translation>ERROR: Ese número del sistema ORIGEN ya esta seleccionado</translation>
    </message>
    <message>
        <source>ERROR: FICHERO DE AYUDA(ayudaZORVANDIA.pdf) NO ENCONTRADO O ERRONEO</source>
        <translation>ERROR: FICHERO DE AYUDA(ayudaZORVANDIA.pdf) NO ENCONTRADO O ERRONEO</translation>
    </message>
    <message>
        <source>ERROR: HAY MAS DE 2 ESTRELLAS SELECCIONADAS</source>
        <translation>ERROR: HAY MAS DE 2 ESTRELLAS SELECCIONADAS</translation>
    </message>
    <message>
        <source>ERROR: Hay 0 apuestas importadas</source>
        <translation>ERROR: Hay 0 apuestas importadas</translation>
    </message>
    <message>
        <source>ERROR: La distancia máxima debe ser mayor que la mínima</source>
        <translation>ERROR: La distancia máxima debe ser mayor que la mínima</translation>
    </message>
    <message>
        <source>ERROR: La suma máxima debe ser menor que 240</source>
        <translation>ERROR: La suma máxima debe ser menor que 240</translation>
    </message>
    <message>
        <source>ERROR: La suma mínima debe ser mayor que 15</source>
        <translation>ERROR: La suma mínima debe ser mayor que 15</translation>
    </message>
    <message>
        <source>ERROR: La suma mínima no puede ser mayor que la suma máxima</source>
        <translation>ERROR: La suma mínima no puede ser mayor que la suma máxima</translation>
    </message>
    <message>
        <source>ERROR: NO ESTA CARGADO EL SISTEMA 1</source>
        <translation>ERROR: NO ESTA CARGADO EL SISTEMA 1</translation>
    </message>
    <message>
        <source>ERROR: NO ESTA CARGADO EL SISTEMA 2</source>
        <translation>ERROR: NO ESTA CARGADO EL SISTEMA 2</translation>
    </message>
    <message>
        <source>ERROR: NO HAY NINGUN SISTEMA GENERADO PARA GUARDARLO</source>
        <translation>ERROR: NO HAY NINGUN SISTEMA GENERADO PARA GUARDARLO</translation>
    </message>
    <message>
        <source>ERROR: NO HAY SIGUIENTE BOLETO</source>
        <translation>ERROR: NO HAY SIGUIENTE BOLETO</translation>
    </message>
    <message>
        <source>ERROR: NO SE HA ENCONTRADO LA IMAGEN EN LA RUTA ESPECIFICADA</source>
        <translation>ERROR: NO SE HA ENCONTRADO LA IMAGEN EN LA RUTA ESPECIFICADA</translation>
    </message>
    <message>
        <source>ERROR: NO SE HAN CALCULADO LAS GARANTIAS NI LOS PORCENTAJES</source>
        <translation>ERROR: NO SE HAN CALCULADO LAS GARANTIAS NI LOS PORCENTAJES</translation>
    </message>
    <message>
        <source>ERROR: NO SE PUEDE GUARDAR, EL SISTEMA RESULTANTE TIENE 0 APUESTAS</source>
        <translation>ERROR: NO SE PUEDE GUARDAR, EL SISTEMA RESULTANTE TIENE 0 APUESTAS</translation>
    </message>
    <message>
        <source>ERROR: No hay apuestas generadas</source>
        <translation>ERROR: No hay apuestas generadas</translation>
    </message>
    <message>
        <source>ERROR: No se permiten valores nulos</source>
        <translation>ERROR: No se permiten valores nulos</translation>
    </message>
    <message>
        <source>ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR</source>
        <translation>ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR</translation>
    </message>
    <message>
        <source>ERROR: Se han generado 0 apuestas después de condicionar, cambie las condiciones</source>
        <translation>ERROR: Se han generado 0 apuestas después de condicionar, cambie las condiciones</translation>
    </message>
    <message>
        <source>ERROR: Si activa Distancias Ordenadas, la diferencia de las distancias debe estar en orden ascendente</source>
        <translation>ERROR: Si activa Distancias Ordenadas, la diferencia de las distancias debe estar en orden ascendente</translation>
    </message>
    <message>
        <source>ERROR: Si activa un intervalo, es obligatorio poner valores &gt; 0 en todos los demás intervalos de distancias</source>
        <translation>ERROR: Si activa un intervalo, es obligatorio poner valores &gt; 0 en todos los demás intervalos de distancias</translation>
    </message>
    <message>
        <source>ERROR: TIENE QUE SELECCIONAR 0 ESTRELLAS</source>
        <translation>ERROR: TIENE QUE SELECCIONAR 0 ESTRELLAS</translation>
    </message>
    <message>
        <source>ERROR: TIENE QUE SELECCIONAR MINIMO 2 ESTRELLAS</source>
        <translation>ERROR: TIENE QUE SELECCIONAR MINIMO 2 ESTRELLAS</translation>
    </message>
    <message>
        <source>ERROR: algún valor de distancia máxima esta en blanco</source>
        <translation>ERROR: algún valor de distancia máxima esta en blanco</translation>
    </message>
    <message>
        <source>ERROR: algún valor de distancia mínima esta en blanco</source>
        <translation>ERROR: algún valor de distancia mínima esta en blanco</translation>
    </message>
    <message>
        <source>ERROR: el valor de la suma de terminaciones máxima esta en blanco</source>
        <translation>ERROR: el valor de la suma de terminaciones máxima esta en blanco</translation>
    </message>
    <message>
        <source>ERROR: el valor de la suma de terminaciones mínima esta en blanco</source>
        <translation>ERROR: el valor de la suma de terminaciones mínima esta en blanco</translation>
    </message>
    <message>
        <source>ERROR: la suma de terminaciones máxima debe ser mayor que la mínima</source>
        <translation>ERROR: la suma de terminaciones máxima debe ser mayor que la mínima</translation>
    </message>
    <message>
        <source>ERRORES detectados al abrir la BASE:</source>
        <translation>ERRORES detectados al abrir la BASE:</translation>
    </message>
    <message>
        <source>El fichero ha de estar en formato: 01020304050607 o 0102030405*0607 o 01,02,03,04,05+06,07 o 01 02 03 04 05 06 07</source>
        <translation>El fichero ha de estar en formato: 01020304050607 o 0102030405*0607 o 01,02,03,04,05+06,07 o 01 02 03 04 05 06 07</translation>
    </message>
    <message>
        <source>HAY UN FICHERO IMPORTADO Y SE BORRARA, ¿ DESEA CONTINUAR DE TODAS FORMAS ?</source>
        <translation>HAY UN FICHERO IMPORTADO Y SE BORRARA, ¿ DESEA CONTINUAR DE TODAS FORMAS ?</translation>
    </message>
    <message>
        <source>INTRODUZCA UN NOMBRE DE FICHERO</source>
        <translation>INTRODUZCA UN NOMBRE DE FICHERO</translation>
    </message>
    <message>
        <source>NO EXISTE NINGUN FICHERO CON ESE NOMBRE</source>
        <translation>NO EXISTE NINGUN FICHERO CON ESE NOMBRE</translation>
    </message>
    <message>
        <source>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA CONTINUAR DE TODAS FORMAS ?</source>
        <translation>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA CONTINUAR DE TODAS FORMAS ?</translation>
    </message>
    <message>
        <source>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA INICIALIZARLA DE TODAS FORMAS ?</source>
        <translation>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA INICIALIZARLA DE TODAS FORMAS ?</translation>
    </message>
    <message>
        <source>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA SALIR DE TODAS FORMAS ?</source>
        <translation>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA SALIR DE TODAS FORMAS ?</translation>
    </message>
    <message>
        <source>No puede haber más condiciones que subgrupos activados</source>
        <translation>No puede haber más condiciones que subgrupos activados</translation>
    </message>
    <message>
        <source>SOLO SE PUEDEN IMPORTAR </source>
        <translation>SOLO SE PUEDEN IMPORTAR </translation>
    </message>
    <message>
        <source>Se han generado más de 3.000.000 de apuestas, ¿ desea continuar ?</source>
        <translation>Se han generado más de 3.000.000 de apuestas, ¿ desea continuar ?</translation>
    </message>
    <message>
        <source>Si activa un subgrupo, debe de haber al menos una condición marcada</source>
        <translation>Si activa un subgrupo, debe de haber al menos una condición marcada</translation>
    </message>
    <message>
        <source>dichos caracteres han sido sustituidos por el 01.</source>
        <translation>dichos caracteres han sido sustituidos por el 01.</translation>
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
    <message>
        <source>¿ IMPRIMIR TODOS LOS BOLETOS ?</source>
        <translation>¿ IMPRIMIR TODOS LOS BOLETOS ?</translation>
    </message>
</context>
<context>
    <name>TablaTextosForm1</name>
    <message>
        <source>    Calcular</source>
        <translation>    Calcular</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Desarrollos</source>
        <translation>&amp;Desarrollos</translation>
    </message>
    <message>
        <source>&amp;Utilidades</source>
        <translation>&amp;Utilidades</translation>
    </message>
    <message>
        <source>1.Bajos y Altos</source>
        <translation>1.Bajos y Altos</translation>
    </message>
    <message>
        <source>10.Posiciones</source>
        <translation>10.Posiciones</translation>
    </message>
    <message>
        <source>2.Decenas</source>
        <translation>2.Decenas</translation>
    </message>
    <message>
        <source>3.Distancias</source>
        <translation>3.Distancias</translation>
    </message>
    <message>
        <source>4.Grupos de números</source>
        <translation>4.Grupos de números</translation>
    </message>
    <message>
        <source>5.Pares e Impares</source>
        <translation>5.Pares e Impares</translation>
    </message>
    <message>
        <source>6.Seguidos</source>
        <translation>6.Seguidos</translation>
    </message>
    <message>
        <source>7.Sumas</source>
        <translation>7.Sumas</translation>
    </message>
    <message>
        <source>8.Terminaciones</source>
        <translation>8.Terminaciones</translation>
    </message>
    <message>
        <source>9.Grupos Relacionados</source>
        <translation>9.Grupos Relacionados</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Abrir Base en XML</source>
        <translation>Abrir Base en XML</translation>
    </message>
    <message>
        <source>Abrir una BASE y filtros en XML</source>
        <translation>Abrir una BASE y filtros en XML</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Abrir una combinación en ASCII</translation>
    </message>
    <message>
        <source>Acerca de ...</source>
        <translation>Acerca de ...</translation>
    </message>
    <message>
        <source>Activa y desactiva el modo Aleatorio</source>
        <translation>Activa y desactiva el modo Aleatorio</translation>
    </message>
    <message>
        <source>Activa y desactiva los ciclos en la reducción</source>
        <translation>Activa y desactiva los ciclos en la reducción</translation>
    </message>
    <message>
        <source>Aleatorio</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Algebra de Combinaciones</source>
        <translation>Algebra de Combinaciones</translation>
    </message>
    <message>
        <source>Análisis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Apu. Iniciales :</source>
        <translation>Apu. Iniciales :</translation>
    </message>
    <message>
        <source>Apu. reducidas :</source>
        <translation>Apu. reducidas :</translation>
    </message>
    <message>
        <source>Apu.condicionadas :</source>
        <translation>Apu.condicionadas :</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Azar</source>
        <translation>Azar</translation>
    </message>
    <message>
        <source>Buscar un sistema menor con la misma garantía</source>
        <translation>Buscar un sistema menor con la misma garantía</translation>
    </message>
    <message>
        <source>Calcular</source>
        <comment>Generate</comment>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Calcular</source>
        <comment>Generate Combination</comment>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Calcular Combinación</source>
        <translation>Calcular Combinación</translation>
    </message>
    <message>
        <source>Ciclos</source>
        <translation>Ciclos</translation>
    </message>
    <message>
        <source>Comprobar Versión</source>
        <translation>Comprobar Versión</translation>
    </message>
    <message>
        <source>Desactiva todos los filtros sin borrarlos</source>
        <translation>Desactiva todos los filtros sin borrarlos</translation>
    </message>
    <message>
        <source>Desde cero ...</source>
        <translation>Desde cero ...</translation>
    </message>
    <message>
        <source>Desde fichero</source>
        <translation>Desde fichero</translation>
    </message>
    <message>
        <source>Escrutador</source>
        <translation>Escrutador</translation>
    </message>
    <message>
        <source>Estrellas :</source>
        <translation>Estrellas :</translation>
    </message>
    <message>
        <source>Fichero :</source>
        <translation>Fichero :</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Garantías</source>
        <translation>Garantías</translation>
    </message>
    <message>
        <source>Garantías y Premios</source>
        <translation>Garantías y Premios</translation>
    </message>
    <message>
        <source>Genera X apuestas al azar</source>
        <translation>Genera X apuestas al azar</translation>
    </message>
    <message>
        <source>Genera X estrellas al azar</source>
        <translation>Genera X estrellas al azar</translation>
    </message>
    <message>
        <source>Genera X números al azar</source>
        <translation>Genera X números al azar</translation>
    </message>
    <message>
        <source>Generador de Apuestas</source>
        <translation>Generador de Apuestas</translation>
    </message>
    <message>
        <source>Guardando por favor espere ...</source>
        <translation>Guardando por favor espere ...</translation>
    </message>
    <message>
        <source>Guardar Base en XML</source>
        <translation>Guardar Base en XML</translation>
    </message>
    <message>
        <source>Guardar las apuestas en Modo ASCII</source>
        <translation>Guardar las apuestas en Modo ASCII</translation>
    </message>
    <message>
        <source>Guardar modo ASCII</source>
        <translation>Guardar modo ASCII</translation>
    </message>
    <message>
        <source>Guardar una BASE y filtros en XML</source>
        <translation>Guardar una BASE y filtros en XML</translation>
    </message>
    <message>
        <source>Imprimir Boletos</source>
        <translation>Imprimir Boletos</translation>
    </message>
    <message>
        <source>Imprimir Combinación</source>
        <translation>Imprimir Combinación</translation>
    </message>
    <message>
        <source>Imprimir informe de apuestas detallado</source>
        <translation>Imprimir informe de apuestas detallado</translation>
    </message>
    <message>
        <source>Inicializa a 100 el %</source>
        <translation>Inicializa a 100 el %</translation>
    </message>
    <message>
        <source>Inicializa toda la combinación (filtros, números y estrellas)</source>
        <translation>Inicializa toda la combinación (filtros, números y estrellas)</translation>
    </message>
    <message>
        <source>Inicializa todas las estrellas</source>
        <translation>Inicializa todas las estrellas</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Inicializa todos los números</translation>
    </message>
    <message>
        <source>Juego de 12 estrellas</source>
        <translation>Juego de 12 estrellas</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Marca/Desmarca esta columna</source>
        <translation>Marca/Desmarca esta columna</translation>
    </message>
    <message>
        <source>Marca/Desmarca esta fila</source>
        <translation>Marca/Desmarca esta fila</translation>
    </message>
    <message>
        <source>Muestra en el Bloc de Notas un resumen de la combinación BASE y sus filtros activos</source>
        <translation>Muestra en el Bloc de Notas un resumen de la combinación BASE y sus filtros activos</translation>
    </message>
    <message>
        <source>Nueva Base en XML</source>
        <translation>Nueva Base en XML</translation>
    </message>
    <message>
        <source>NºApues.</source>
        <translation>NºApues.</translation>
    </message>
    <message>
        <source>Número de apuestas eliminadas por el filtro</source>
        <translation>Número de apuestas eliminadas por el filtro</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Opciones de reducción</source>
        <translation>Opciones de reducción</translation>
    </message>
    <message>
        <source>Optimizar</source>
        <translation>Optimizar</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Selecciona todas las estrellas</source>
        <translation>Selecciona todas las estrellas</translation>
    </message>
    <message>
        <source>Selecciona todos los números</source>
        <translation>Selecciona todos los números</translation>
    </message>
    <message>
        <source>Sistemas Propios</source>
        <translation>Sistemas Propios</translation>
    </message>
    <message>
        <source>Tipo :</source>
        <translation>Tipo :</translation>
    </message>
    <message>
        <source>Ver Informe de Apuestas Eliminadas</source>
        <translation>Ver Informe de Apuestas Eliminadas</translation>
    </message>
    <message>
        <source>Ver Resumen de Filtros</source>
        <translation>Ver Resumen de Filtros</translation>
    </message>
    <message>
        <source>Ver informe de apuestas eliminadas en el Bloc de Notas</source>
        <translation>Ver informe de apuestas eliminadas en el Bloc de Notas</translation>
    </message>
    <message>
        <source>Ver las apuestas en el Bloc de Notas</source>
        <translation>Ver las apuestas en el Bloc de Notas</translation>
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
        <translation>, marcada</translation>
    </message>
    <message>
        <source>, marcado</source>
        <translation>, marcado</translation>
    </message>
    <message>
        <source>, sin marcar</source>
        <comment>number</comment>
        <translation>, sin marcar</translation>
    </message>
    <message>
        <source>, sin marcar</source>
        <comment>star</comment>
        <translation>, sin marcar</translation>
    </message>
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
    <name>TextosImprimir</name>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>1. Margen Izquierdo :</source>
        <translation>1. Margen Izquierdo :</translation>
    </message>
    <message>
        <source>2. Margen Superior  :</source>
        <translation>2. Margen Superior  :</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>APUESTAS por BOLETO :</source>
        <translation>APUESTAS por BOLETO :</translation>
    </message>
    <message>
        <source>BASE ..... :</source>
        <translation>BASE ..... :</translation>
    </message>
    <message>
        <source>BOLETOS :</source>
        <translation>BOLETOS :</translation>
    </message>
    <message>
        <source>Boleto anterior</source>
        <translation>Boleto anterior</translation>
    </message>
    <message>
        <source>Boleto siguiente</source>
        <translation>Boleto siguiente</translation>
    </message>
    <message>
        <source>Ca&amp;libración</source>
        <translation>Ca&amp;libración</translation>
    </message>
    <message>
        <source>Gráfico de Ayuda Reverso de los boletos</source>
        <translation>Gráfico de Ayuda Reverso de los boletos</translation>
    </message>
    <message>
        <source>IMPRESORA :</source>
        <translation>IMPRESORA :</translation>
    </message>
    <message>
        <source>IMPRIMIR TODOS LOS BOLETOS</source>
        <translation>IMPRIMIR TODOS LOS BOLETOS</translation>
    </message>
    <message>
        <source>IMPRIMIR UN INTERVALO DE BOLETOS</source>
        <translation>IMPRIMIR UN INTERVALO DE BOLETOS</translation>
    </message>
    <message>
        <source>IMPRIMIR UN SOLO BOLETO</source>
        <translation>IMPRIMIR UN SOLO BOLETO</translation>
    </message>
    <message>
        <source>INTERVALO :</source>
        <translation>INTERVALO :</translation>
    </message>
    <message>
        <source>Imp. &amp;Sigu.</source>
        <translation>Imp. &amp;Sigu.</translation>
    </message>
    <message>
        <source>Imprime el contorno de todas las casillas del modelo para ajustar los márgenes</source>
        <translation>Imprime el contorno de todas las casillas del modelo para ajustar los márgenes</translation>
    </message>
    <message>
        <source>Imprime el siguiente boleto</source>
        <translation>Imprime el siguiente boleto</translation>
    </message>
    <message>
        <source>Imprime un resumen con la información general de la combinación</source>
        <translation>Imprime un resumen con la información general de la combinación</translation>
    </message>
    <message>
        <source>Imprimir Cabecera y Nº Boleto ......... :</source>
        <translation>Imprimir Cabecera y Nº Boleto ......... :</translation>
    </message>
    <message>
        <source>Imprimir Códigos de Barras .............. :</source>
        <translation>Imprimir Códigos de Barras .............. :</translation>
    </message>
    <message>
        <source>Imprimir Estrellas .............................. :</source>
        <translation>Imprimir Estrellas .............................. :</translation>
    </message>
    <message>
        <source>Nº DE BOLETO A IMPRIMIR :</source>
        <translation>Nº DE BOLETO A IMPRIMIR :</translation>
    </message>
    <message>
        <source>ORIENTACION :</source>
        <translation>ORIENTACION :</translation>
    </message>
    <message>
        <source>PANEL DE IMPRESION</source>
        <translation>PANEL DE IMPRESION</translation>
    </message>
    <message>
        <source>PRECIO .. :</source>
        <translation>PRECIO .. :</translation>
    </message>
    <message>
        <source>Permite valores negativos</source>
        <translation>Permite valores negativos</translation>
    </message>
    <message>
        <source>TIPO BOLETO :</source>
        <translation>TIPO BOLETO :</translation>
    </message>
    <message>
        <source>TIPO DE PAPEL :</source>
        <translation>TIPO DE PAPEL :</translation>
    </message>
    <message>
        <source>VISTA PREVIA</source>
        <translation>VISTA PREVIA</translation>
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
