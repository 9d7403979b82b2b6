<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CheckMenuAccess</name>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>Cannot write %1: no number could be given to %2</source>
        <translation>No se puede escribir %1: no se pudo asignar un número a %2</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>The store %1 is not open</source>
        <translation>El almacén %1 no está abierto</translation>
    </message>
    <message>
        <source>Cannot use %1</source>
        <translation>No se puede usar %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>the server takes from a computer only the choice to read aloud, not %1</source>
        <translation>el servidor solo acepta de un ordenador la opción de leer en voz alta, no %1</translation>
    </message>
    <message>
        <source>a lab&apos;s computer writes a record only by a quiz</source>
        <translation>un ordenador del aula solo escribe un registro mediante un cuestionario</translation>
    </message>
    <message>
        <source>the server deletes a pupil only in normal mode, and the lab is in teacher mode</source>
        <translation>el servidor solo elimina a un alumno en modo normal, y el aula está en modo profesor</translation>
    </message>
</context>
<context>
    <name>FactChart</name>
    <message numerus="yes">
        <source>%n answer(s) lie outside the grid.</source>
        <translation>
            <numerusform>%n respuesta queda fuera de la tabla.</numerusform>
            <numerusform>%n respuestas quedan fuera de la tabla.</numerusform>
        </translation>
    </message>
    <message>
        <source>Each pupil&apos;s last 10 answers to a fact count. R, red: below 60 % right. G, green: from 90 % right with a median of at most 5 s. B, blue: automatic, at least 9 of the last 10 right with a median of at most 3 s. A, amber: in between. Blank: no answers yet.</source>
        <translation>Cuentan las 10 últimas respuestas de cada alumno a una operación. R, rojo: menos del 60 % bien. G, verde: desde el 90 % bien con una mediana de 5 s como mucho. B, azul: automática, al menos 9 de las 10 últimas bien con una mediana de 3 s como mucho. A, ámbar: entre medias. En blanco: aún sin respuestas.</translation>
    </message>
</context>
<context>
    <name>FactGrid</name>
    <message>
        <source>Facts 1 times 1 to 12 times 12</source>
        <translation>Operaciones de 1 por 1 a 12 por 12</translation>
    </message>
    <message>
        <source>%1 times %2: not asked yet</source>
        <translation>%1 por %2: aún no preguntada</translation>
    </message>
    <message>
        <source>%1 times %2: %3 percent right</source>
        <translation>%1 por %2: %3 por ciento bien</translation>
    </message>
    <message>
        <source>%1, median %2 seconds</source>
        <translation>%1, mediana %2 segundos</translation>
    </message>
    <message>
        <source>%1, automatic</source>
        <translation>%1, automática</translation>
    </message>
    <message>
        <source>%1, red</source>
        <translation>%1, rojo</translation>
    </message>
    <message>
        <source>%1, amber</source>
        <translation>%1, ámbar</translation>
    </message>
    <message>
        <source>%1, green</source>
        <translation>%1, verde</translation>
    </message>
</context>
<context>
    <name>LabConnection</name>
    <message>
        <source>Cannot use the server %1: the PostgreSQL driver of Qt (libqt6sql6-psql) is not installed</source>
        <translation>No se puede usar el servidor %1: el controlador PostgreSQL de Qt (libqt6sql6-psql) no está instalado</translation>
    </message>
    <message>
        <source>Cannot use the server %1: the certificate authority&apos;s file %2 (SslRootCert=) does not exist</source>
        <translation>No se puede usar el servidor %1: el archivo de la autoridad de certificación %2 (SslRootCert=) no existe</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message numerus="yes">
        <source>another computer holds what this needs and did not let it go within %n second(s); try again in a moment</source>
        <translation>
            <numerusform>otro ordenador retiene lo que esto necesita y no lo ha liberado en %n segundo; vuelva a intentarlo en un momento</numerusform>
            <numerusform>otro ordenador retiene lo que esto necesita y no lo ha liberado en %n segundos; vuelva a intentarlo en un momento</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LabRights</name>
    <message>
        <source>The role %1 does not exist on the server: make it (CREATE ROLE %1 NOLOGIN), then run zorvane --create-tables again.</source>
        <translation>El rol %1 no existe en el servidor: créelo (CREATE ROLE %1 NOLOGIN) y vuelva a ejecutar zorvane --create-tables.</translation>
    </message>
    <message>
        <source>The role %1 may make temporary tables: as the database&apos;s owner, run REVOKE TEMPORARY ON DATABASE &lt;database&gt; FROM PUBLIC.</source>
        <translation>El rol %1 puede crear tablas temporales: como propietario de la base de datos, ejecute REVOKE TEMPORARY ON DATABASE &lt;base de datos&gt; FROM PUBLIC.</translation>
    </message>
    <message>
        <source>The role %1 may hold advisory locks beyond a transaction, and with them keep every computer waiting: as the server&apos;s superuser (postgres), run in this database: REVOKE EXECUTE ON FUNCTION %2 FROM PUBLIC;</source>
        <translation>El rol %1 puede mantener bloqueos consultivos más allá de una transacción, y con ellos hacer esperar a todos los ordenadores: como superusuario del servidor (postgres), ejecute en esta base de datos: REVOKE EXECUTE ON FUNCTION %2 FROM PUBLIC;</translation>
    </message>
</context>
<context>
    <name>LabServer</name>
    <message>
        <source>PostgreSQL ignores the password file %1, as other accounts may read it: make it readable by its owner only (chmod 600 %1).</source>
        <translation>PostgreSQL no tiene en cuenta el archivo de contraseñas %1, porque otras cuentas pueden leerlo: haga que solo su propietario pueda leerlo (chmod 600 %1).</translation>
    </message>
    <message>
        <source>The server %1 could not be verified, as its certificate or the certificate authority&apos;s file is missing or does not match: %2. Name the authority&apos;s file with SslRootCert= in Zorvane&apos;s configuration file, or put it in ~/.postgresql/root.crt.</source>
        <translation>No se ha podido verificar el servidor %1, porque falta su certificado o el archivo de la autoridad de certificación, o no coinciden: %2. Indique el archivo de la autoridad con SslRootCert= en el archivo de configuración de Zorvane, o póngalo en ~/.postgresql/root.crt.</translation>
    </message>
    <message>
        <source>Cannot reach the server %1: %2</source>
        <translation>No se puede conectar con el servidor %1: %2</translation>
    </message>
    <message>
        <source>The server %1 refused the login: %2</source>
        <translation>El servidor %1 ha rechazado el acceso: %2</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>the %1&apos;s</source>
        <translation>la tabla del %1</translation>
    </message>
    <message>
        <source>random up to %1</source>
        <translation>al azar hasta %1</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>nivel %1</translation>
    </message>
    <message>
        <source>practice</source>
        <translation>práctica</translation>
    </message>
    <message>
        <source>Quizzes</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Preguntado</translation>
    </message>
    <message>
        <source>Attempted</source>
        <translation>Intentadas</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correctas</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Seconds per answer</source>
        <translation>Segundos por respuesta</translation>
    </message>
    <message>
        <source>Level after</source>
        <translation>Nivel después</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totales</translation>
    </message>
    <message>
        <source>Last quiz</source>
        <translation>Última prueba</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>the spreadsheet could not be started</source>
        <translation>no se pudo crear la hoja de cálculo</translation>
    </message>
</context>
<context>
    <name>PasswordForm</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The teacher password could not be read.</source>
        <translation>No se ha podido leer la contraseña del profesor.</translation>
    </message>
    <message>
        <source>The password could not be saved.</source>
        <translation>No se ha podido guardar la contraseña.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>A password may hold letters of Western European languages, digits, spaces and signs such as ! ? - . only. &quot;%1&quot; is not one of them: choose another password.</source>
        <translation>Una contraseña solo puede tener letras de los idiomas de Europa occidental, cifras, espacios y signos como ! ? - . «%1» no es uno de ellos: elija otra contraseña.</translation>
    </message>
    <message numerus="yes">
        <source>Too many wrong passwords were tried one after another. Wait %n second(s), then try again.</source>
        <translation>
            <numerusform>Se han probado demasiadas contraseñas incorrectas seguidas. Espere %n segundo y vuelva a intentarlo.</numerusform>
            <numerusform>Se han probado demasiadas contraseñas incorrectas seguidas. Espere %n segundos y vuelva a intentarlo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Week of</source>
        <translation>Semana del</translation>
    </message>
    <message>
        <source>Known facts</source>
        <translation>Operaciones sabidas</translation>
    </message>
    <message>
        <source>Automatic facts</source>
        <translation>Operaciones automáticas</translation>
    </message>
    <message>
        <source>Out of the %1 facts of the grid; a class shows the mean of its pupils who have answered.</source>
        <translation>De las %1 operaciones de la tabla; una clase muestra la media de sus alumnos que han respondido.</translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>Progress chart</source>
        <translation>Gráfico del progreso</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Aún no hay respuestas.</translation>
    </message>
</context>
<context>
    <name>QuizJournal</name>
    <message>
        <source>Cannot create %1</source>
        <translation>No se puede crear %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>QuizSettingsPanel</name>
    <message>
        <source>Percentage Needed to Advance</source>
        <translation>Porcentaje para subir</translation>
    </message>
    <message>
        <source>Percentage needed to advance</source>
        <translation>Porcentaje necesario para subir de nivel</translation>
    </message>
    <message>
        <source>%1&apos;s</source>
        <translation>Tabla del %1</translation>
    </message>
    <message>
        <source>Random:  1 to</source>
        <translation>Al azar:  1 a</translation>
    </message>
    <message>
        <source>Random factors up to</source>
        <translation>Números al azar hasta</translation>
    </message>
    <message>
        <source>Number Problems to be tested</source>
        <translation>Número de operaciones</translation>
    </message>
    <message>
        <source>One problem fewer</source>
        <translation>Una operación menos</translation>
    </message>
    <message>
        <source>Number of problems</source>
        <translation>Número de operaciones</translation>
    </message>
    <message>
        <source>One more problem</source>
        <translation>Una operación más</translation>
    </message>
    <message>
        <source>Time to be tested (sec)</source>
        <translation>Tiempo de la prueba (s)</translation>
    </message>
    <message>
        <source>One second fewer</source>
        <translation>Un segundo menos</translation>
    </message>
    <message>
        <source>Time in seconds</source>
        <translation>Tiempo en segundos</translation>
    </message>
    <message>
        <source>One more second</source>
        <translation>Un segundo más</translation>
    </message>
    <message>
        <source>the %1&apos;s</source>
        <translation>la tabla del %1</translation>
    </message>
    <message>
        <source>random up to %1</source>
        <translation>al azar hasta %1</translation>
    </message>
    <message>
        <source>your own level</source>
        <translation>tu propio nivel</translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n operación</numerusform>
            <numerusform>%n operaciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Today: %1</source>
        <translation>Hoy: %1</translation>
    </message>
    <message>
        <source>Today: %1, %2 or %3</source>
        <translation>Hoy: %1, %2 o %3</translation>
    </message>
    <message>
        <source>Today: %1, %2</source>
        <translation>Hoy: %1, %2</translation>
    </message>
    <message>
        <source>Facts due for review first, then missed facts, then up to four new ones, each among facts you know.</source>
        <translation>Primero las operaciones que toca repasar, luego las falladas, luego hasta cuatro nuevas, cada una entre operaciones que ya sabes.</translation>
    </message>
    <message>
        <source>your practice</source>
        <translation>tu práctica</translation>
    </message>
    <message>
        <source>Practice facts</source>
        <translation>Practicar las tablas</translation>
    </message>
    <message>
        <source>your practice in %1</source>
        <translation>tu práctica de %1</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>No speech engine answers. Install speech-dispatcher with espeak-ng.</source>
        <translation>Ningún motor de voz responde. Instale speech-dispatcher con espeak-ng.</translation>
    </message>
    <message>
        <source>This Zorvane was built without speech.</source>
        <translation>Este Zorvane se compiló sin voz.</translation>
    </message>
    <message>
        <source>The speech engine stopped answering.</source>
        <translation>El motor de voz ha dejado de responder.</translation>
    </message>
    <message>
        <source>The speech engine did not answer. Is speech-dispatcher working?</source>
        <translation>El motor de voz no ha respondido. ¿Funciona speech-dispatcher?</translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message numerus="yes">
        <source>Printed to %n files:

%1</source>
        <translation>
            <numerusform>Impreso en %n archivo:

%1</numerusform>
            <numerusform>Impreso en %n archivos:

%1</numerusform>
        </translation>
    </message>
    <message>
        <source>The printer %1 could not be started.</source>
        <translation>No se ha podido iniciar la impresora %1.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>No se ha podido escribir %1.</translation>
    </message>
    <message>
        <source>The report could not be printed to %1.</source>
        <translation>No se ha podido imprimir el informe en %1.</translation>
    </message>
    <message>
        <source>This print needs these files too, and they are there already:

%1

Replace them?</source>
        <translation>Esta impresión también necesita estos archivos, que ya existen:

%1

¿Reemplazarlos?</translation>
    </message>
    <message>
        <source>%1 is a link or not a regular file, so Zorvane does not print to it.</source>
        <translation>%1 es un enlace o no es un archivo normal, así que Zorvane no imprime en él.</translation>
    </message>
    <message>
        <source>the file could not be written whole</source>
        <translation>el archivo no se ha podido escribir entero</translation>
    </message>
    <message>
        <source>The report could not be printed to %1: %2</source>
        <translation>El informe no se ha podido imprimir en %1: %2</translation>
    </message>
</context>
<context>
    <name>RosterFile</name>
    <message>
        <source>%1 is a link to another file, so Zorvane does not use it.</source>
        <translation>%1 es un enlace a otro archivo, así que Zorvane no lo usa.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so Zorvane does not use it.</source>
        <translation>%1 no es un archivo normal, así que Zorvane no lo usa.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a list of names.</source>
        <translation>%1 no es una lista de nombres.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>No se puede crear %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>No se puede bloquear %1: %2</translation>
    </message>
    <message>
        <source>%1 is being changed by another copy of Zorvane.</source>
        <translation>Otro Zorvane está cambiando %1 ahora mismo.</translation>
    </message>
    <message>
        <source>%1 has been deleted.</source>
        <translation>%1 se ha eliminado.</translation>
    </message>
</context>
<context>
    <name>RosterMessages</name>
    <message>
        <source>The list of names could not be read.</source>
        <translation>No se ha podido leer la lista de nombres.</translation>
    </message>
    <message>
        <source>%1 does not hold a list of names. Zorvane leaves it as it is and starts with an empty list.</source>
        <translation>%1 no contiene una lista de nombres. Zorvane lo deja como está y empieza con una lista vacía.</translation>
    </message>
    <message>
        <source>The list of names could not be saved.</source>
        <translation>No se ha podido guardar la lista de nombres.</translation>
    </message>
    <message>
        <source>The pupils&apos; statistics could not be saved.</source>
        <translation>No se han podido guardar los resultados de los alumnos.</translation>
    </message>
    <message>
        <source>The statistics of %1 could not be deleted.</source>
        <translation>No se han podido borrar los resultados de %1.</translation>
    </message>
    <message>
        <source>%1 was deleted while Zorvane was running. It has been written again from the list of names.</source>
        <translation>%1 se eliminó mientras Zorvane estaba abierto. Se ha vuelto a escribir a partir de la lista de nombres.</translation>
    </message>
    <message>
        <source>The results of %1 were saved, but %1 could not be put back on the list of names.</source>
        <translation>Los resultados de %1 se han guardado, pero %1 no se ha podido volver a poner en la lista de nombres.</translation>
    </message>
    <message>
        <source>Some lines of %1 hold no name Zorvane can keep: a damaged character, or more than %2 characters. They are left out of the list; type those names again.</source>
        <translation>Algunas líneas de %1 no contienen un nombre que Zorvane pueda guardar: un carácter dañado, o más de %2 caracteres. Quedan fuera de la lista; escriba esos nombres de nuevo.</translation>
    </message>
    <message>
        <source>Lines: %1</source>
        <translation>Líneas: %1</translation>
    </message>
</context>
<context>
    <name>RosterTable</name>
    <message>
        <source>the list of names on the server %1</source>
        <translation>la lista de nombres del servidor %1</translation>
    </message>
    <message>
        <source>Cannot write %1: other computers kept changing it</source>
        <translation>No se puede escribir %1: otros ordenadores la cambiaban una y otra vez</translation>
    </message>
</context>
<context>
    <name>SqliteConnection</name>
    <message>
        <source>Cannot open %1</source>
        <translation>No se puede abrir %1</translation>
    </message>
</context>
<context>
    <name>SqliteFile</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>%1 is a link to another file, so Zorvane does not use it as its store.</source>
        <translation>%1 es un enlace a otro archivo, así que Zorvane no lo usa como almacén.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so Zorvane does not use it as its store.</source>
        <translation>%1 no es un archivo normal, así que Zorvane no lo usa como almacén.</translation>
    </message>
    <message>
        <source>The store %1 is read-only: %2</source>
        <translation>El almacén %1 es de solo lectura: %2</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>No se puede crear %1: %2</translation>
    </message>
</context>
<context>
    <name>StoreConfig</name>
    <message>
        <source>service %1</source>
        <translation>servicio %1</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 no existe.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>No se puede leer %1.</translation>
    </message>
    <message>
        <source>%1 holds a password. Zorvane takes the password from PostgreSQL&apos;s password file (~/.pgpass) or service file only; remove it from %1.</source>
        <translation>%1 contiene una contraseña. Zorvane solo toma la contraseña del archivo de contraseñas de PostgreSQL (~/.pgpass) o del archivo de servicios; quítela de %1.</translation>
    </message>
    <message>
        <source>%1 names no valid Port.</source>
        <translation>%1 no indica un Port válido.</translation>
    </message>
    <message>
        <source>%1 names an SslMode other than require, verify-ca or verify-full.</source>
        <translation>%1 indica un SslMode distinto de require, verify-ca o verify-full.</translation>
    </message>
    <message>
        <source>%1 names neither a Database nor a Service.</source>
        <translation>%1 no indica ni Database ni Service.</translation>
    </message>
    <message>
        <source>%1 names a Service that is not a plain name: use only letters, digits, &quot;.&quot;, &quot;-&quot; and &quot;_&quot;.</source>
        <translation>%1 indica un Service que no es un nombre simple: use solo letras, cifras, &quot;.&quot;, &quot;-&quot; y &quot;_&quot;.</translation>
    </message>
    <message>
        <source>%1 names an SslRootCert that is not a full path without &quot;;&quot;: name the file from &quot;/&quot;.</source>
        <translation>%1 indica un SslRootCert que no es una ruta completa sin &quot;;&quot;: indique el archivo desde &quot;/&quot;.</translation>
    </message>
    <message>
        <source>%1 names a PupilsRole that is not a plain role name: use only lower-case letters, digits and &quot;_&quot;.</source>
        <translation>%1 indica un PupilsRole que no es un nombre de rol sencillo: use solo minúsculas, dígitos y &quot;_&quot;.</translation>
    </message>
    <message>
        <source>%1 names a ConnectTimeout other than 1 to 60 seconds.</source>
        <translation>%1 indica un ConnectTimeout fuera de 1 a 60 segundos.</translation>
    </message>
</context>
<context>
    <name>StoreSchema</name>
    <message>
        <source>The store %1 was made by a newer Zorvane (store version %2); this Zorvane knows store versions up to %3. Use the newer Zorvane.</source>
        <translation>El almacén %1 lo creó un Zorvane más reciente (versión de almacén %2); este Zorvane conoce versiones de almacén hasta la %3. Use el Zorvane más reciente.</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>No se puede abrir %1</translation>
    </message>
    <message>
        <source>The server %1 has no tables for Zorvane yet: run &quot;zorvane --create-tables&quot; once, with the rights of the database&apos;s owner</source>
        <translation>El servidor %1 aún no tiene tablas para Zorvane: ejecute una vez &quot;zorvane --create-tables&quot; con los permisos del propietario de la base de datos</translation>
    </message>
    <message>
        <source>The server %1 holds the tables of an older Zorvane (store version %2; this Zorvane needs %3): run &quot;zorvane --create-tables&quot; once, with the rights of the database&apos;s owner</source>
        <translation>El servidor %1 tiene las tablas de un Zorvane más antiguo (versión de almacén %2; este Zorvane necesita %3): ejecute una vez &quot;zorvane --create-tables&quot; con los permisos del propietario de la base de datos</translation>
    </message>
</context>
<context>
    <name>TeacherValues</name>
    <message>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>the server keeps the old password, as the old password given does not match it (it may have been changed on another computer)</source>
        <translation>el servidor mantiene la contraseña anterior, porque la contraseña anterior indicada no coincide (quizá se cambió en otro ordenador)</translation>
    </message>
    <message>
        <source>the server leaves teacher mode only with the teacher password, and the password given does not match (it may have been changed on another computer)</source>
        <translation>el servidor solo sale del modo profesor con la contraseña del profesor, y la contraseña indicada no coincide (quizá se cambió en otro ordenador)</translation>
    </message>
    <message>
        <source>the server takes the teacher&apos;s settings only with the teacher password, and the password given does not match (it may have been changed on another computer)</source>
        <translation>el servidor solo acepta los ajustes del profesor con la contraseña del profesor, y la contraseña indicada no coincide (quizá se cambió en otro ordenador)</translation>
    </message>
    <message numerus="yes">
        <source>too many wrong teacher passwords were tried one after another: the server checks the next one in %n second(s)</source>
        <translation>
            <numerusform>se han probado demasiadas contraseñas de profesor incorrectas seguidas: el servidor comprueba la siguiente en %n segundo</numerusform>
            <numerusform>se han probado demasiadas contraseñas de profesor incorrectas seguidas: el servidor comprueba la siguiente en %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
</context>
<context>
    <name>WeekWords</name>
    <message>
        <source>%1&apos;s</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>la tabla del %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 mixed</source>
        <translation>%1, todo mezclado</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message numerus="yes">
        <source>%n fact(s)</source>
        <translation>
            <numerusform>%n operación</numerusform>
            <numerusform>%n operaciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more fact(s)</source>
        <translation>
            <numerusform>%n operación más</numerusform>
            <numerusform>%n operaciones más</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, y %2</translation>
    </message>
</context>
<context>
    <name>WindowServices</name>
    <message>
        <source>%1 is a link or not a regular file, so Zorvane does not write to it.</source>
        <translation>%1 es un enlace o no es un archivo normal, así que Zorvane no escribe en él.</translation>
    </message>
    <message>
        <source>The printer chosen could not be kept for the next time Zorvane starts.</source>
        <translation>No se ha podido guardar la impresora elegida para la próxima vez que se inicie Zorvane.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 versión %2</translation>
    </message>
    <message>
        <source>Published by the Zorvane team.</source>
        <translation>Publicado por el equipo de Zorvane.</translation>
    </message>
    <message>
        <source>This program is provided as it is, without warranty of any kind. Use it at your own risk; the makers are not liable for any damage or loss that comes of its use.</source>
        <translation>Este programa se ofrece tal cual, sin ninguna garantía. Úselo bajo su propia responsabilidad; los autores no responden de daños o pérdidas causados por su uso.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Sistema...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
</context>
<context>
    <name>frmChangePassword</name>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Contraseña anterior:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Contraseña nueva:</translation>
    </message>
    <message>
        <source>Renter Password:</source>
        <translation>Repetir contraseña:</translation>
    </message>
    <message>
        <source>Password Incorrect, Please try again</source>
        <translation>Contraseña incorrecta, inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Password Changed Successfully</source>
        <translation>La contraseña se ha cambiado</translation>
    </message>
    <message>
        <source>Passwords did not match, Please try again</source>
        <translation>Las contraseñas no coinciden, inténtelo de nuevo</translation>
    </message>
</context>
<context>
    <name>frmFactChart</name>
    <message>
        <source>Fact Chart</source>
        <translation>Tabla de operaciones</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>Whole class</source>
        <translation>Toda la clase</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The answers could not be read.</source>
        <translation>No se han podido leer las respuestas.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n answer(s), %2 of them outside the grid (a factor above 12).</source>
        <translation>
            <numerusform>%1: %n respuesta, %2 de ellas fuera de la tabla (un número mayor que 12).</numerusform>
            <numerusform>%1: %n respuestas, %2 de ellas fuera de la tabla (un número mayor que 12).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n answer(s).</source>
        <translation>
            <numerusform>%1: %n respuesta.</numerusform>
            <numerusform>%1: %n respuestas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Print Fact Chart</source>
        <translation>Imprimir la tabla de operaciones</translation>
    </message>
    <message>
        <source>Facts of %1</source>
        <translation>Operaciones de %1</translation>
    </message>
    <message>
        <source>The fact chart could not be printed.</source>
        <translation>No se ha podido imprimir la tabla de operaciones.</translation>
    </message>
    <message>
        <source>Export Answers</source>
        <translation>Exportar respuestas</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Exporting the answers...</source>
        <translation>Exportando las respuestas...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The answers could not be exported.</source>
        <translation>No se han podido exportar las respuestas.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Pro&amp;gress...</source>
        <translation>Pro&amp;greso...</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Progreso: %1</translation>
    </message>
    <message>
        <source>&amp;Quizzes...</source>
        <translation>&amp;Pruebas...</translation>
    </message>
    <message>
        <source>Export &amp;Marks...</source>
        <translation>Exportar &amp;notas...</translation>
    </message>
    <message>
        <source>The quizzes could not be read.</source>
        <translation>No se pudieron leer las pruebas.</translation>
    </message>
    <message>
        <source>Quizzes of %1</source>
        <translation>Pruebas de %1</translation>
    </message>
    <message>
        <source>Export Marks</source>
        <translation>Exportar notas</translation>
    </message>
    <message>
        <source>Spreadsheets (*.xlsx);;CSV files (*.csv)</source>
        <translation>Hojas de cálculo (*.xlsx);;Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The marks could not be exported.</source>
        <translation>No se pudieron exportar las notas.</translation>
    </message>
    <message>
        <source>Only %1</source>
        <translation>Solo %1</translation>
    </message>
</context>
<context>
    <name>frmImportNames</name>
    <message>
        <source>Import Names</source>
        <translation>Importar nombres</translation>
    </message>
    <message>
        <source>Class lists (*.txt *.csv);;All files (*)</source>
        <translation>Listas de clase (*.txt *.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>No se ha podido leer %1.</translation>
    </message>
    <message>
        <source>%1 holds no text, so no names can be read from it. Save the class list as a text or CSV file first.</source>
        <translation>%1 no contiene texto, así que no se pueden leer nombres de él. Guarde primero la lista de la clase como archivo de texto o CSV.</translation>
    </message>
    <message>
        <source>&amp;Name from:</source>
        <translation>&amp;Nombre de:</translation>
    </message>
    <message>
        <source>&amp;Then add:</source>
        <translation>&amp;Luego añadir:</translation>
    </message>
    <message>
        <source>The &amp;first line names the columns</source>
        <translation>La &amp;primera línea nombra las columnas</translation>
    </message>
    <message>
        <source>What happens to each line</source>
        <translation>Qué pasa con cada línea</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Qué pasa</translation>
    </message>
    <message>
        <source>&amp;Add Names</source>
        <translation>&amp;Añadir nombres</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>each whole line</source>
        <translation>cada línea entera</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>added</source>
        <translation>añadido</translation>
    </message>
    <message>
        <source>already listed</source>
        <translation>ya está en la lista</translation>
    </message>
    <message>
        <source>skipped: in the file twice</source>
        <translation>omitido: dos veces en el archivo</translation>
    </message>
    <message>
        <source>skipped: no name</source>
        <translation>omitido: sin nombre</translation>
    </message>
    <message>
        <source>skipped: the column names</source>
        <translation>omitido: los nombres de las columnas</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) will be added.</source>
        <translation>
            <numerusform>Se añadirá %n nombre.</numerusform>
            <numerusform>Se añadirán %n nombres.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is larger than any class list (%2 MB or more), so Zorvane does not read it. Choose the class list itself, saved as a text or CSV file.</source>
        <translation>%1 es más grande que cualquier lista de clase (%2 MB o más), así que Zorvane no lo lee. Elija la propia lista de la clase, guardada como archivo de texto o CSV.</translation>
    </message>
    <message>
        <source>%1 has more than %2 lines, more than any class list, so no names are added from it. Choose the class list itself.</source>
        <translation>%1 tiene más de %2 líneas, más que cualquier lista de clase, así que no se añade ningún nombre de él. Elija la propia lista de la clase.</translation>
    </message>
    <message>
        <source>skipped: a damaged character</source>
        <translation>omitido: un carácter dañado</translation>
    </message>
    <message>
        <source>skipped: longer than %1 characters</source>
        <translation>omitido: más de %1 caracteres</translation>
    </message>
    <message>
        <source> (a quote is not closed in this line)</source>
        <translation> (unas comillas no se cierran en esta línea)</translation>
    </message>
    <message>
        <source>S&amp;kip the first line: it is a title, not a name</source>
        <translation>&amp;Omitir la primera línea: es un título, no un nombre</translation>
    </message>
    <message>
        <source>skipped: a title, not a name</source>
        <translation>omitida: un título, no un nombre</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>Lab store: %1</source>
        <translation>Almacén del aula: %1</translation>
    </message>
    <message>
        <source>The pupils&apos; statistics cannot be kept. Zorvane starts in teacher mode.</source>
        <translation>No se pueden guardar los resultados de los alumnos. Zorvane se inicia en modo profesor.</translation>
    </message>
    <message>
        <source>The teacher&apos;s settings could not be read, so Zorvane starts in teacher mode.</source>
        <translation>No se han podido leer los ajustes del profesor, así que Zorvane se inicia en modo profesor.</translation>
    </message>
    <message>
        <source>The teacher mode could not be saved.</source>
        <translation>No se ha podido guardar el modo profesor.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>My Facts...</source>
        <translation>&amp;Mis operaciones...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Teacher Mode Settings</source>
        <translation>Ajustes del modo profesor</translation>
    </message>
    <message>
        <source>Switch to Normal Mode</source>
        <translation>Cambiar al modo normal</translation>
    </message>
    <message>
        <source>Switch to Teacher Mode</source>
        <translation>Cambiar al modo profesor</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Delete Name</source>
        <translation>Borrar nombre</translation>
    </message>
    <message>
        <source>Add Name</source>
        <translation>Añadir nombre</translation>
    </message>
    <message>
        <source>Start Quiz</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Name already exists, Please choose another.</source>
        <translation>Ese nombre ya existe. Elige otro, por favor.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Dato no válido</translation>
    </message>
    <message>
        <source>The quiz cannot start: the teacher&apos;s settings could not be read.</source>
        <translation>La prueba no puede empezar: no se han podido leer los ajustes del profesor.</translation>
    </message>
    <message>
        <source>Time or Number of Problems Must Have an Entry</source>
        <translation>Escribe un tiempo o un número de operaciones</translation>
    </message>
    <message>
        <source>Missing Data</source>
        <translation>Faltan datos</translation>
    </message>
    <message>
        <source>Number needs be between 1 and 30</source>
        <translation>El número tiene que estar entre 1 y 30</translation>
    </message>
    <message>
        <source>Invalid Number</source>
        <translation>Número no válido</translation>
    </message>
    <message>
        <source>Name must be entered to continue</source>
        <translation>Escribe tu nombre para seguir</translation>
    </message>
    <message>
        <source>Please Enter Name</source>
        <translation>Escribe tu nombre</translation>
    </message>
    <message>
        <source>The quiz cannot start: the level of %1 could not be read.</source>
        <translation>La prueba no puede empezar: no se ha podido leer el nivel de %1.</translation>
    </message>
    <message>
        <source>The quiz cannot start: the answers of %1 could not be read.</source>
        <translation>La prueba no puede empezar: no se han podido leer las respuestas de %1.</translation>
    </message>
    <message>
        <source>Type your name first, then choose My Facts.</source>
        <translation>Escribe primero tu nombre y luego elige Mis operaciones.</translation>
    </message>
    <message>
        <source>My Facts</source>
        <translation>Mis operaciones</translation>
    </message>
    <message>
        <source>The answers of %1 could not be read.</source>
        <translation>No se han podido leer las respuestas de %1.</translation>
    </message>
    <message>
        <source>Import Names...</source>
        <translation>Importar nombres...</translation>
    </message>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>&amp;Leer en voz alta</translation>
    </message>
    <message>
        <source>Starting the speech engine...</source>
        <translation>Iniciando la voz...</translation>
    </message>
    <message>
        <source>Reads each question, the verdict and the level message aloud.</source>
        <translation>Lee en voz alta cada operación, el resultado y el mensaje de nivel.</translation>
    </message>
    <message>
        <source>The choice to read aloud could not be saved.</source>
        <translation>No se ha podido guardar la opción de leer en voz alta.</translation>
    </message>
    <message>
        <source>No speech engine is installed: install speech-dispatcher with espeak-ng.</source>
        <translation>No hay ningún motor de voz instalado: instale speech-dispatcher con espeak-ng.</translation>
    </message>
    <message numerus="yes">
        <source>%n quizzes of this computer wait for the server</source>
        <translation>
            <numerusform>%n prueba de este ordenador espera al servidor</numerusform>
            <numerusform>%n pruebas de este ordenador esperan al servidor</numerusform>
        </translation>
    </message>
    <message>
        <source>The store kept the names of these pupils with an unseen mark or with an accent written apart, so that they looked like other names. Each is kept now as it looks, with all its statistics:

%1</source>
        <translation>El almacén guardaba los nombres de estos alumnos con una marca invisible o con un acento escrito aparte, de modo que parecían otros nombres. Cada uno se guarda ahora tal como se ve, con todas sus estadísticas:

%1</translation>
    </message>
    <message numerus="yes">
        <source>%n of them only while Zorvane stays open, as the disk took no file</source>
        <translation>
            <numerusform>%n de ellos solo mientras Zorvane siga abierto, pues el disco no admitió ningún archivo</numerusform>
            <numerusform>%n de ellos solo mientras Zorvane siga abierto, pues el disco no admitió ningún archivo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the server refused %n of them (%1: %2)</source>
        <translation>
            <numerusform>el servidor rechazó %n de ellos (%1: %2)</numerusform>
            <numerusform>el servidor rechazó %n de ellos (%1: %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>A quiz kept on this computer for the server could not be read and was moved aside; its results cannot be sent:
%1</source>
        <translation>Un cuestionario guardado en este ordenador para el servidor no se pudo leer y se apartó; sus resultados no se pueden enviar:
%1</translation>
    </message>
    <message>
        <source>Lab store</source>
        <translation>Almacén del aula</translation>
    </message>
    <message>
        <source>Teacher mode is on: the teacher&apos;s settings are in force.</source>
        <translation>El modo profesor está activado: rigen los ajustes del profesor.</translation>
    </message>
    <message>
        <source>Teacher mode is off.</source>
        <translation>El modo profesor está desactivado.</translation>
    </message>
    <message>
        <source>Read Aloud cannot be used: %1</source>
        <translation>No se puede leer en voz alta: %1</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>Leer en voz alta</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Correct</source>
        <translation>¡Bien!</translation>
    </message>
    <message>
        <source>Number Correct</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>Number Wrong</source>
        <translation>Fallos</translation>
    </message>
    <message>
        <source>Number Attempted</source>
        <translation>Hechas</translation>
    </message>
    <message>
        <source>Percentage Correct</source>
        <translation>Porcentaje de aciertos</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>Sorry %1 X %2 = %3</source>
        <translation>Lo siento: %1 X %2 = %3</translation>
    </message>
    <message>
        <source>Sorry, %1 times %2 is %3</source>
        <translation>Lo siento, %1 por %2 son %3</translation>
    </message>
    <message>
        <source>%1 secs</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>The results of %1 could not be saved.</source>
        <translation>No se han podido guardar los resultados de %1.</translation>
    </message>
    <message>
        <source>Time is up</source>
        <translation>Se acabó el tiempo</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The results of %1 could not be saved on this computer. They are kept while Zorvane stays open and go to the server once it is back: do not close Zorvane before then.</source>
        <translation>Los resultados de %1 no se pudieron guardar en este ordenador. Se conservan mientras Zorvane siga abierto y van al servidor en cuanto vuelva: no cierre Zorvane antes.</translation>
    </message>
</context>
<context>
    <name>frmMyFacts</name>
    <message>
        <source>%1 times %2: you know it</source>
        <translation>%1 por %2: te la sabes</translation>
    </message>
    <message>
        <source>%1 times %2: you are learning it</source>
        <translation>%1 por %2: la estás aprendiendo</translation>
    </message>
    <message>
        <source>%1 times %2: not asked yet</source>
        <translation>%1 por %2: aún no preguntada</translation>
    </message>
    <message>
        <source>My Facts: %1</source>
        <translation>Mis operaciones: %1</translation>
    </message>
    <message>
        <source>My facts</source>
        <translation>Mis operaciones</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 times %2: you know it in a flash</source>
        <translation>%1 por %2: te la sabes en un momento</translation>
    </message>
    <message>
        <source>You are learning your facts: each one you know gets a star.</source>
        <translation>Estás aprendiendo tus tablas: cada operación que sepas tendrá una estrella.</translation>
    </message>
    <message>
        <source>You know %1 of the %2 facts.</source>
        <translation>Te sabes %1 de las %2 operaciones.</translation>
    </message>
    <message numerus="yes">
        <source>%n of them in a flash.</source>
        <translation>
            <numerusform>%n de ellas en un momento.</numerusform>
            <numerusform>%n de ellas en un momento.</numerusform>
        </translation>
    </message>
    <message>
        <source>A full star for every fact you know, two stars for the ones you know in a flash (3 seconds or less), a hollow star for the ones you are learning.</source>
        <translation>Una estrella llena por cada operación que te sabes, dos estrellas por las que te sabes en un momento (en 3 segundos o menos), una estrella vacía por las que estás aprendiendo.</translation>
    </message>
</context>
<context>
    <name>frmNewPassword</name>
    <message>
        <source>Enter Password</source>
        <translation>Escribir contraseña</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Renter Password:</source>
        <translation>Repetir contraseña:</translation>
    </message>
    <message>
        <source>Passwords did not match, Please try again</source>
        <translation>Las contraseñas no coinciden, inténtelo de nuevo</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Contraseña nueva</translation>
    </message>
    <message>
        <source>Password Saved Successfully</source>
        <translation>La contraseña se ha guardado</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>Invalid Password, try again!</source>
        <translation>Contraseña incorrecta, ¡inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
</context>
<context>
    <name>frmPastQuizzes</name>
    <message>
        <source>No quiz is recorded yet. Quizzes taken before Zorvane 2.14 are not listed.</source>
        <translation>Aún no hay ninguna prueba guardada. Las pruebas hechas antes de Zorvane 2.14 no aparecen.</translation>
    </message>
    <message numerus="yes">
        <source>%n quiz(zes), the newest first.</source>
        <translation>
            <numerusform>%n prueba, la más reciente primero.</numerusform>
            <numerusform>%n pruebas, las más recientes primero.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Pupils to print</source>
        <translation>Alumnos que se imprimen</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Imprimir todos</translation>
    </message>
    <message>
        <source>Print Individual</source>
        <translation>Imprimir algunos</translation>
    </message>
    <message>
        <source>Print Graph of</source>
        <translation>Imprimir gráfico</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Class Report</source>
        <translation>Informe de la clase</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Imprimir informe</translation>
    </message>
    <message>
        <source>The report could not be made.</source>
        <translation>No se ha podido crear el informe.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>No se ha podido imprimir el informe.</translation>
    </message>
</context>
<context>
    <name>frmProgress</name>
    <message>
        <source>No answers yet.</source>
        <translation>Aún no hay respuestas.</translation>
    </message>
    <message>
        <source>From the week of %1 to the week of %2: known facts from %3 to %4, automatic facts from %5 to %6, out of %7.</source>
        <translation>De la semana del %1 a la semana del %2: operaciones sabidas de %3 a %4, automáticas de %5 a %6, de %7.</translation>
    </message>
    <message>
        <source>Solid green line: known facts. Dashed blue line: automatic facts (at least 9 of the last 10 right within 3 s).</source>
        <translation>Línea verde continua: operaciones sabidas. Línea azul discontinua: operaciones automáticas (al menos 9 de las 10 últimas bien en 3 s).</translation>
    </message>
    <message>
        <source>Known and automatic facts by week</source>
        <translation>Operaciones sabidas y automáticas por semana</translation>
    </message>
    <message>
        <source>Week of</source>
        <translation>Semana del</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Sabidas</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automáticas</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Print Progress</source>
        <translation>Imprimir el progreso</translation>
    </message>
    <message>
        <source>The progress could not be printed.</source>
        <translation>No se ha podido imprimir el progreso.</translation>
    </message>
</context>
<context>
    <name>frmResults</name>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Current Statistics</source>
        <translation>Esta prueba</translation>
    </message>
    <message>
        <source>Total Correct:</source>
        <translation>Aciertos:</translation>
    </message>
    <message>
        <source>Percentage Right:</source>
        <translation>Porcentaje de aciertos:</translation>
    </message>
    <message>
        <source>Time Per Answer</source>
        <translation>Tiempo por respuesta</translation>
    </message>
    <message>
        <source>Last Statistics</source>
        <translation>Prueba anterior</translation>
    </message>
    <message>
        <source>Overall Statistics</source>
        <translation>En total</translation>
    </message>
    <message>
        <source>Sorry, You didn&apos;t move up to next level.  Better luck next time.</source>
        <translation>Lo siento, esta vez no has subido de nivel. ¡Suerte la próxima vez!</translation>
    </message>
    <message>
        <source>Number Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Results for %1</source>
        <translation>Resultados de %1</translation>
    </message>
    <message>
        <source>Congratulations, You moved up to level %1</source>
        <translation>¡Enhorabuena, has subido al nivel %1!</translation>
    </message>
    <message>
        <source>Your results are kept on this computer and will be sent to the class when the server is back</source>
        <translation>Tus resultados se guardan en este ordenador y se enviarán a la clase cuando vuelva el servidor</translation>
    </message>
</context>
<context>
    <name>frmTeacherMode</name>
    <message>
        <source>Teacher Mode Setting</source>
        <translation>Ajustes del modo profesor</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Imprimir informe</translation>
    </message>
    <message>
        <source>Fact Chart...</source>
        <translation>Tabla de operaciones...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Time or Number of Problems Must Have an Entry</source>
        <translation>Hay que indicar un tiempo o un número de operaciones</translation>
    </message>
    <message>
        <source>Missing Data</source>
        <translation>Faltan datos</translation>
    </message>
    <message>
        <source>The teacher&apos;s settings could not be saved; they hold until Zorvane closes.</source>
        <translation>No se han podido guardar los ajustes del profesor; valen hasta que se cierre Zorvane.</translation>
    </message>
    <message>
        <source>%1&apos;s</source>
        <translation>Tabla del %1</translation>
    </message>
    <message>
        <source>Mixed in every quiz this week</source>
        <translation>Mezcladas en cada prueba esta semana</translation>
    </message>
    <message>
        <source>Ticked tables and facts are mixed in every quiz, and practice keeps to them. None ticked: each quiz asks what is chosen above.</source>
        <translation>Las tablas y operaciones marcadas se mezclan en cada prueba, y la práctica se limita a ellas. Ninguna marcada: cada prueba pregunta lo elegido arriba.</translation>
    </message>
    <message>
        <source>Facts...</source>
        <translation>Operaciones...</translation>
    </message>
    <message>
        <source>No single facts</source>
        <translation>Ninguna operación suelta</translation>
    </message>
    <message>
        <source>Facts: %1</source>
        <translation>Operaciones: %1</translation>
    </message>
    <message>
        <source>This week&apos;s tables and facts</source>
        <translation>Las tablas y operaciones de esta semana</translation>
    </message>
</context>
<context>
    <name>frmWeekFacts</name>
    <message>
        <source>This Week&apos;s Facts</source>
        <translation>Operaciones de la semana</translation>
    </message>
    <message>
        <source>Tick the facts the class works on this week. They are mixed with the tables ticked in the teacher settings.</source>
        <translation>Marca las operaciones que la clase trabaja esta semana. Se mezclan con las tablas marcadas en los ajustes del profesor.</translation>
    </message>
    <message>
        <source>This week&apos;s facts</source>
        <translation>Operaciones de la semana</translation>
    </message>
    <message>
        <source>× %1</source>
        <translation>× %1</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>ticked</source>
        <translation>marcada</translation>
    </message>
    <message>
        <source>not ticked</source>
        <translation>sin marcar</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Zorvane cannot start: %1</source>
        <translation>Zorvane no puede iniciarse: %1</translation>
    </message>
    <message>
        <source>Bringing the store %1 up to date for this Zorvane...</source>
        <translation>Actualizando el almacén %1 para este Zorvane...</translation>
    </message>
</context>
</TS>
