<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>Application</name>
    <message>
        <location filename="../src/toolkit/application.cpp" line="+63"/>
        <source>Exception %1 in module %2 at %3.
%4</source>
        <extracomment>The report of a failed start: %1 the kind of failure (a name in the program&apos;s code, such as EFOpenError), %2 the program&apos;s file name, %3 a code address, %4 the message</extracomment>
        <translation>حدث الاستثناء %1 في الوحدة %2 عند العنوان %3.
%4</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Application Error</source>
        <extracomment>The caption of the box that reports a failed start</extracomment>
        <translation>خطأ في التطبيق</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../src/toolkit/dialogs.cpp" line="+127"/>
        <source>&amp;Color...</source>
        <extracomment>A button of the font picker that opens a colour picker for the text; &amp; marks its Alt key</extracomment>
        <translation>ال&amp;لون...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Text Color</source>
        <extracomment>The caption of the colour picker for the text of the time labels</extracomment>
        <translation>لون النص</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <location filename="../src/appearance/persisted_dialog.cpp" line="+49"/>
        <source>File access denied</source>
        <extracomment>Reading a file the user may not read</extracomment>
        <translation>رُفض الوصول إلى الملف</translation>
    </message>
    <message>
        <location filename="../src/help/help_text.cpp" line="+20"/>
        <location filename="../src/mainwindow/main_window.cpp" line="+543"/>
        <location filename="../src/os/files.cpp" line="+38"/>
        <source>Cannot open file %1</source>
        <extracomment>%1: the path of the file</extracomment>
        <translation>تعذّر فتح الملف ‎%1‎</translation>
    </message>
    <message>
        <location filename="../src/os/files_posix.cpp" line="+235"/>
        <location filename="../src/os/files_win32.cpp" line="+244"/>
        <source>Cannot create file %1</source>
        <extracomment>%1: the path of the file</extracomment>
        <translation>تعذّر إنشاء الملف ‎%1‎</translation>
    </message>
    <message>
        <location filename="../src/os/files.cpp" line="+21"/>
        <source>Stream write error</source>
        <extracomment>Writing a file failed part way (a full disk, say)</extracomment>
        <translation>خطأ في الكتابة إلى الملف</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 was not saved: the disk is full. The file keeps what it held before</source>
        <extracomment>After &quot;Stream write error.&quot;: %1 the path of the file</extracomment>
        <translation>لم يُحفظ %1: القرص ممتلئ. يحتفظ الملف بما كان فيه من قبل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 was not saved whole. The file keeps what it held before</source>
        <extracomment>After &quot;Stream write error.&quot;: %1 the path of the file</extracomment>
        <translation>لم يُحفظ %1 كاملًا. يحتفظ الملف بما كان فيه من قبل</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <location filename="../src/help/help_window.cpp" line="+245"/>
        <source>Text exceeds memo capacity</source>
        <extracomment>A help text too long for the window to show</extracomment>
        <translation>يتجاوز النص سعة مربع النص</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <location filename="../src/toolkit/message_dialog.cpp" line="+26"/>
        <source>&amp;Yes</source>
        <extracomment>A button of a message box; &amp; marks the key that presses it with Alt</extracomment>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;No</source>
        <extracomment>A button of a message box; &amp; marks the key that presses it with Alt</extracomment>
        <translation>&amp;لا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <extracomment>A button of a message box</extracomment>
        <translation>موافق</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <extracomment>A button of a message box</extracomment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Abort</source>
        <extracomment>A button of a message box; &amp; marks the key that presses it with Alt</extracomment>
        <translation>إ&amp;حباط</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Retry</source>
        <extracomment>A button of a message box; &amp; marks the key that presses it with Alt</extracomment>
        <translation>إعادة ال&amp;محاولة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Ignore</source>
        <extracomment>A button of a message box; &amp; marks the key that presses it with Alt</extracomment>
        <translation>&amp;تجاهل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;All</source>
        <extracomment>A button of a message box (yes to all); &amp; marks the key that presses it with Alt</extracomment>
        <translation>ال&amp;كل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <extracomment>A button of a message box that opens the help; &amp; marks the key that presses it with Alt</extracomment>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Warning</source>
        <extracomment>The caption of a message box that warns</extracomment>
        <translation>تحذير</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <extracomment>The caption of a message box that reports an error</extracomment>
        <translation>خطأ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Information</source>
        <extracomment>The caption of a message box that informs or asks a question of no risk</extracomment>
        <translation>معلومات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Confirm</source>
        <extracomment>The caption of a message box that asks the user to confirm</extracomment>
        <translation>تأكيد</translation>
    </message>
</context>
<context>
    <name>MomentInput</name>
    <message>
        <location filename="../src/zoneclock/moment_input.cpp" line="+263"/>
        <source>today</source>
        <extracomment>A word the user may type for the day of a moment (as in &quot;9:00 today&quot;); one word, as typed</extracomment>
        <translation>اليوم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tomorrow</source>
        <extracomment>A word the user may type for the day after today (as in &quot;9:00 tomorrow&quot;); one word, as typed</extracomment>
        <translation>غدا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>yesterday</source>
        <extracomment>A word the user may type for the day before today (as in &quot;9:00 yesterday&quot;); one word, as typed</extracomment>
        <translation>أمس</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>&quot;%1&quot; is neither a time nor a date.</source>
        <extracomment>%1: a word the user typed, shown as typed</extracomment>
        <translation>النص «%1» ليس وقتًا ولا تاريخًا.</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>A time before am or pm runs from 1 to 12.</source>
        <extracomment>A time typed with a morning or afternoon designator (&quot;9 pm&quot;) whose hour is out of range</extracomment>
        <translation>الساعة التي تسبق ص أو م تكون من 1 إلى 12.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no such time of day.</source>
        <extracomment>A typed time with an hour past 23, or minutes or seconds past 59</extracomment>
        <translation>لا يوجد وقت كهذا في اليوم.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>A date needs its day and its month.</source>
        <extracomment>A typed date with a month and no day, a day and no month, or a year alone</extracomment>
        <translation>يحتاج التاريخ إلى يومه وشهره.</translation>
    </message>
    <message>
        <location line="-286"/>
        <location line="+284"/>
        <source>There is no such date.</source>
        <extracomment>A typed date that the calendar does not have (30 February)</extracomment>
        <translation>لا يوجد تاريخ كهذا.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>That date falls on another day of the week.</source>
        <extracomment>A date typed with a weekday that it is not</extracomment>
        <translation>يقع هذا التاريخ في يوم آخر من أيام الأسبوع.</translation>
    </message>
    <message>
        <location line="-288"/>
        <location line="+113"/>
        <source>Two dates are given.</source>
        <extracomment>Why a typed moment cannot be read: it holds two dates</extracomment>
        <translation>أُدخل تاريخان.</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Two times are given.</source>
        <extracomment>Why a typed moment cannot be read: it holds two times</extracomment>
        <translation>أُدخل وقتان.</translation>
    </message>
    <message>
        <location line="+215"/>
        <source>A moment needs its time of day.</source>
        <extracomment>What was typed has no time of day (&quot;tomorrow&quot; alone)</extracomment>
        <translation>يلزم تحديد وقت من اليوم.</translation>
    </message>
</context>
<context>
    <name>PersistedDialog</name>
    <message>
        <location filename="../src/appearance/color_dialog.cpp" line="+13"/>
        <source>The color file &quot;%1&quot; does not exist. Create it now?</source>
        <extracomment>%1: the full name of the file that keeps a chosen colour</extracomment>
        <translation>ملف اللون «‎%1‎» غير موجود. هل تريد إنشاءه الآن؟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The color file &quot;%1&quot; is corrupt. Recreate it now?</source>
        <extracomment>%1: the full name of the file that keeps a chosen colour</extracomment>
        <translation>ملف اللون «‎%1‎» تالف. هل تريد إعادة إنشائه الآن؟</translation>
    </message>
    <message>
        <location filename="../src/appearance/font_dialog.cpp" line="+13"/>
        <source>The font file &quot;%1&quot; is not found. Create the file now?</source>
        <extracomment>%1: the full name of the file that keeps the chosen font of the time labels</extracomment>
        <translation>لم يُعثر على ملف الخط «‎%1‎». هل تريد إنشاء الملف الآن؟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The font file &quot;%1&quot; is corrupt. Recreate the file now?</source>
        <extracomment>%1: the full name of the file that keeps the chosen font of the time labels</extracomment>
        <translation>ملف الخط «‎%1‎» تالف. هل تريد إعادة إنشاء الملف الآن؟</translation>
    </message>
    <message>
        <location filename="../src/appearance/persisted_dialog.cpp" line="+2"/>
        <source>You may not read %1, so what it holds is not used; the file is left as it is</source>
        <translation>لا يحق لك قراءة %1، لذا لا يُستخدم ما فيه؛ ويبقى الملف كما هو</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <location filename="../src/toolkit/translations.cpp" line="+110"/>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Write RTL for a language read from right to left (Arabic), else LTR: the windows are mirrored by it</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <location filename="../src/catalog/registry_accessor.cpp" line="+14"/>
        <source>Invalid data type for &apos;%1&apos;</source>
        <extracomment>%1: the name of a value in the system&apos;s registry</extracomment>
        <translation>نوع بيانات غير صالح لـ«%1»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to get data for &apos;%1&apos;</source>
        <extracomment>%1: the name of a value in the system&apos;s registry</extracomment>
        <translation>تعذّر الحصول على بيانات «%1»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to set data for &apos;%1&apos;</source>
        <extracomment>%1: the name of a value in the system&apos;s registry</extracomment>
        <translation>تعذّر تعيين بيانات «%1»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to create key %1</source>
        <extracomment>%1: the name of a key in the system&apos;s registry</extracomment>
        <translation>تعذّر إنشاء المفتاح ‎%1‎</translation>
    </message>
</context>
<context>
    <name>Relation</name>
    <message numerus="yes">
        <location filename="../src/zoneclock/relation.cpp" line="+26"/>
        <source>%n minute(s)</source>
        <extracomment>How far one clock is from another: a number of minutes</extracomment>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتين</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n hour(s)</source>
        <extracomment>How far one clock is from another: a number of hours</extracomment>
        <translation>
            <numerusform>%n ساعة</numerusform>
            <numerusform>ساعة واحدة</numerusform>
            <numerusform>ساعتين</numerusform>
            <numerusform>%n ساعات</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 %2</source>
        <extracomment>A span of hours and minutes: %1 the hours (&quot;5 hours&quot;), %2 the minutes (&quot;30 minutes&quot;)</extracomment>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>same time as you</source>
        <extracomment>Where a zone&apos;s clock stands against the user&apos;s: the two show the same time</extracomment>
        <translation>الوقت نفسه لديك</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 ahead of you</source>
        <extracomment>%1: how far the zone&apos;s clock is ahead of the user&apos;s (&quot;5 hours 30 minutes&quot;)</extracomment>
        <translation>يسبقك بـ%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 behind you</source>
        <extracomment>%1: how far the zone&apos;s clock is behind the user&apos;s (&quot;5 hours 30 minutes&quot;)</extracomment>
        <translation>يتأخر عنك بـ%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, yesterday, no summer time</source>
        <extracomment>%1: how the zone&apos;s clock stands against the user&apos;s (&quot;5 hours behind you&quot;); it is still the day before there, and the zone keeps its standard time</extracomment>
        <translation>%1، لا يزال الأمس هناك، دون توقيت صيفي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, yesterday, summer time in force</source>
        <extracomment>%1: how the zone&apos;s clock stands against the user&apos;s (&quot;5 hours behind you&quot;); it is still the day before there, and the zone keeps summer time now</extracomment>
        <translation>%1، لا يزال الأمس هناك، والتوقيت الصيفي سارٍ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, today, no summer time</source>
        <extracomment>%1: how the zone&apos;s clock stands against the user&apos;s (&quot;5 hours ahead of you&quot;, &quot;same time as you&quot;); the same day there, and the zone keeps its standard time</extracomment>
        <translation>%1، اليوم نفسه، دون توقيت صيفي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, today, summer time in force</source>
        <extracomment>%1: how the zone&apos;s clock stands against the user&apos;s (&quot;5 hours ahead of you&quot;, &quot;same time as you&quot;); the same day there, and the zone keeps summer time now</extracomment>
        <translation>%1، اليوم نفسه، والتوقيت الصيفي سارٍ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, tomorrow, no summer time</source>
        <extracomment>%1: how the zone&apos;s clock stands against the user&apos;s (&quot;5 hours ahead of you&quot;); it is already the next day there, and the zone keeps its standard time</extracomment>
        <translation>%1، صار الغد هناك، دون توقيت صيفي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, tomorrow, summer time in force</source>
        <extracomment>%1: how the zone&apos;s clock stands against the user&apos;s (&quot;5 hours ahead of you&quot;); it is already the next day there, and the zone keeps summer time now</extracomment>
        <translation>%1، صار الغد هناك، والتوقيت الصيفي سارٍ</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../src/mainwindow/appearance_commands.cpp" line="+34"/>
        <source>Background Color</source>
        <extracomment>The caption of the colour picker for the window behind the panels</extracomment>
        <translation>لون الخلفية</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Panel Color</source>
        <extracomment>The caption of the colour picker for the four clock panels and the GMT bar</extracomment>
        <translation>لون اللوحات</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Time Label Color</source>
        <extracomment>The caption of the colour picker for the time labels&apos; background</extracomment>
        <translation>لون تسميات الوقت</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/day_marks.cpp" line="+30"/>
        <source>working hours</source>
        <extracomment>A panel&apos;s day mark: it is working hours at the panel&apos;s place; short (about 12 letters)</extracomment>
        <translation>ساعات العمل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>working hours there</source>
        <extracomment>What screen readers hear, and the tooltip says, of a panel&apos;s day mark</extracomment>
        <translation>ساعات العمل هناك</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>early</source>
        <extracomment>A panel&apos;s day mark: it is early morning at the panel&apos;s place; short (about 12 letters)</extracomment>
        <translation>صباح باكر</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>early morning there</source>
        <extracomment>What screen readers hear, and the tooltip says, of a panel&apos;s day mark</extracomment>
        <translation>الصباح الباكر هناك</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>evening</source>
        <extracomment>A panel&apos;s day mark: it is evening at the panel&apos;s place; short (about 12 letters)</extracomment>
        <translation>مساء</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>evening there</source>
        <extracomment>What screen readers hear, and the tooltip says, of a panel&apos;s day mark</extracomment>
        <translation>المساء هناك</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>night</source>
        <extracomment>A panel&apos;s day mark: it is night at the panel&apos;s place; short (about 12 letters)</extracomment>
        <translation>ليل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>night there</source>
        <extracomment>What screen readers hear, and the tooltip says, of a panel&apos;s day mark</extracomment>
        <translation>الليل هناك</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>weekend</source>
        <extracomment>A panel&apos;s day mark: it is the weekend at the panel&apos;s place; short (about 12 letters)</extracomment>
        <translation>عطلة الأسبوع</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the weekend there</source>
        <extracomment>What screen readers hear, and the tooltip says, of a panel&apos;s day mark</extracomment>
        <translation>عطلة نهاية الأسبوع هناك</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Part of the day there</source>
        <extracomment>What screen readers call a panel&apos;s day mark</extracomment>
        <translation>فترة اليوم هناك</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>&amp;View</source>
        <extracomment>The main window&apos;s menu; &amp; marks the key that opens it with Alt</extracomment>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Day Marks</source>
        <extracomment>View menu: show on each panel whether it is working hours, night, the weekend... there; &amp; marks the item&apos;s key</extracomment>
        <translation>&amp;فترات اليوم</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window.cpp" line="-343"/>
        <source>No time-zone selected</source>
        <extracomment>Shown in a panel&apos;s zone name for the moment before the zones are read at start</extracomment>
        <translation>لم تُحدَّد منطقة زمنية</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+16"/>
        <source>Day</source>
        <extracomment>Stands in a panel&apos;s weekday label until the clock&apos;s first tick</extracomment>
        <translation>يوم الأسبوع</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Date</source>
        <extracomment>Stands in a panel&apos;s date label until the clock&apos;s first tick</extracomment>
        <translation>التاريخ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calculating time bias</source>
        <extracomment>Stands in a panel&apos;s time label until the clock&apos;s first tick</extracomment>
        <translation>جارٍ حساب فارق التوقيت</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Date and time</source>
        <extracomment>Stands in the GMT bar&apos;s date and time until the clock&apos;s first tick</extracomment>
        <translation>التاريخ والوقت</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>&amp;File</source>
        <extracomment>The main window&apos;s menu; &amp; marks the key that opens it with Alt</extracomment>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Zone</source>
        <extracomment>The main window&apos;s menu; &amp; marks the key that opens it with Alt</extracomment>
        <translation>المنطقة ال&amp;زمنية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <extracomment>The main window&apos;s menu; &amp; marks the key that opens it with Alt</extracomment>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Panel Color</source>
        <extracomment>File menu: choose the colour of the four clock panels and the GMT bar; &amp; marks the item&apos;s key</extracomment>
        <translation>لون ال&amp;لوحات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Background Color</source>
        <extracomment>File menu: choose the colour of the window behind the panels; &amp; marks the item&apos;s key</extracomment>
        <translation>لون ال&amp;خلفية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Label Color</source>
        <extracomment>File menu: choose the colour of the time labels&apos; background; &amp; marks the item&apos;s key</extracomment>
        <translation>لون ال&amp;تسميات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Default Colors</source>
        <extracomment>File menu: go back to the colours the program comes with; &amp; marks the item&apos;s key</extracomment>
        <translation>الألوان ال&amp;افتراضية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <extracomment>File menu: end the program; &amp; marks the item&apos;s key</extracomment>
        <translation>خ&amp;روج</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zone for Panel &amp;%1…</source>
        <extracomment>Zone menu: choose the zone of panel %1 (1 to 4); &amp; before %1 makes the number the item&apos;s key</extracomment>
        <translation>منطقة اللوحة &amp;%1…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time &amp;Font…</source>
        <extracomment>Zone menu: choose the font of the time labels; &amp; marks the item&apos;s key</extracomment>
        <translation>&amp;خط الوقت…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help Index</source>
        <extracomment>Help menu: the list of help topics; &amp; marks the item&apos;s key</extracomment>
        <translation>&amp;فهرس المساعدة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About</source>
        <extracomment>Help menu: about the program; &amp; marks the item&apos;s key</extracomment>
        <translation>&amp;حول</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GMT: </source>
        <extracomment>The GMT bar&apos;s label before the time in UTC; keep the blank after it</extracomment>
        <translation>GMT: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose zone</source>
        <extracomment>What screen readers call a panel&apos;s action: it opens the list of zones for the panel</extracomment>
        <translation>اختيار منطقة</translation>
    </message>
    <message>
        <location line="+276"/>
        <source>No zone data for %1: showing UTC%2%3:%4 all year</source>
        <extracomment>Why a panel&apos;s clock is a guess: %1 the zone&apos;s tz id (Europe/Paris), %2 + or -, %3 and %4 the hours and minutes of the offset from UTC it shows</extracomment>
        <translation>لا توجد بيانات للمنطقة %1: يُعرض UTC%2%3:%4 طوال العام</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../src/mainwindow/panel_access.cpp" line="+47"/>
        <source>No zone chosen</source>
        <extracomment>A panel&apos;s zone name when no zone is bound to it</extracomment>
        <translation>لم تُختر منطقة</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Not enough timers available</source>
        <extracomment>The clocks&apos; timer could not be started again</extracomment>
        <translation>لا تتوفر مؤقتات كافية</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/moment_commands.cpp" line="+91"/>
        <source>now</source>
        <extracomment>How far the moment shown is from now: it is now</extracomment>
        <translation>الآن</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n day(s)</source>
        <extracomment>How far the moment shown is from now: a number of days</extracomment>
        <translation>
            <numerusform>%n يوم</numerusform>
            <numerusform>يوم واحد</numerusform>
            <numerusform>يومين</numerusform>
            <numerusform>%n أيام</numerusform>
            <numerusform>%n يومًا</numerusform>
            <numerusform>%n يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n hour(s)</source>
        <extracomment>How far the moment shown is from now: a number of hours</extracomment>
        <translation>
            <numerusform>%n ساعة</numerusform>
            <numerusform>ساعة واحدة</numerusform>
            <numerusform>ساعتين</numerusform>
            <numerusform>%n ساعات</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n minute(s)</source>
        <extracomment>How far the moment shown is from now: a number of minutes</extracomment>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتين</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 %2</source>
        <extracomment>Two units of how far the moment shown is from now: %1 the larger (&quot;2 days&quot;), %2 the smaller (&quot;3 hours&quot;)</extracomment>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>in %1</source>
        <extracomment>The moment shown is later than now by %1 (&quot;2 days 3 hours&quot;)</extracomment>
        <translation>بعد %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 ago</source>
        <extracomment>The moment shown is earlier than now by %1 (&quot;45 minutes&quot;)</extracomment>
        <translation>قبل %1</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Show a &amp;Moment…</source>
        <extracomment>Zone menu: show the four clocks at a moment the user types; &amp; marks the item&apos;s key</extracomment>
        <translation>عرض &amp;لحظة…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back to &amp;Now	Esc</source>
        <extracomment>Zone menu: show the clocks at the present moment again; &amp; marks the item&apos;s key; keep the tab and Esc, the key that does it</extracomment>
        <translation>العودة إلى الوقت ال&amp;حالي	Esc</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy the Times</source>
        <extracomment>Zone menu: put the four panels&apos; times and the GMT line on the clipboard; &amp; marks the item&apos;s key</extracomment>
        <translation>&amp;نسخ الأوقات</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/moment_bar.cpp" line="+43"/>
        <source>Up and Down move the moment by 15 minutes, with Shift by an hour; with Ctrl to the same time the day after or before. So does the mouse wheel. Esc goes back to now.</source>
        <extracomment>The tooltip of the bar shown below the clocks while they show another moment than now</extracomment>
        <translation>ينقل السهمان لأعلى ولأسفل اللحظة 15 دقيقة، ومع Shift ساعة، ومع Ctrl إلى الوقت نفسه في اليوم التالي أو السابق، وكذلك عجلة الفأرة. ويعيدك Esc إلى الوقت الحالي.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Now</source>
        <extracomment>The button that shows the clocks at the present moment again; &amp; marks its Alt key</extracomment>
        <translation>ال&amp;آن</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back to now (Esc)</source>
        <extracomment>The tooltip of the Now button; Esc is the key that does the same</extracomment>
        <translation>العودة إلى الوقت الحالي (Esc)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/moment_commands.cpp" line="+85"/>
        <source>Choose a zone for a panel first: a moment is typed in a panel&apos;s zone.</source>
        <extracomment>Zone menu&apos;s Show a Moment when no panel has a zone</extracomment>
        <translation>اختر أولًا منطقة زمنية للوحة: تُكتب اللحظة بتوقيت منطقة إحدى اللوحات.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>A time in %1, and a date if not today:
9:00, 21:30, 9:00 tomorrow, Thu 9:00, 2027-03-28 01:30</source>
        <extracomment>The question for a moment to show: %1 the zone&apos;s name. The examples must be ones the program reads: times with &quot;:&quot;, the word for tomorrow as translated, a short weekday name of the user&apos;s locale, a date written year-month-day</extracomment>
        <translation>اكتب وقتًا بتوقيت %1، وتاريخًا إن لم يكن اليوم:
9:00، 21:30، غدا 9:00، الخميس 9:00، ‎2027-03-28 01:30</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Show a Moment</source>
        <extracomment>The caption of the question for a moment to show</extracomment>
        <translation>عرض لحظة</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>That panel has no zone.</source>
        <extracomment>A moment was asked for a panel without a zone</extracomment>
        <translation>لا منطقة لهذه اللوحة.</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Horizel — not now: %1</source>
        <extracomment>The window&apos;s caption while the clocks show another moment: %1 how far it is from now (&quot;in 2 days 3 hours&quot;)</extracomment>
        <translation>Horizel — وقت آخر: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not now: %1. Up, Down: move it. Esc: now.</source>
        <extracomment>The bar below the clocks while they show another moment: %1 how far it is from now (&quot;in 2 days 3 hours&quot;); Up, Down and Esc are keys</extracomment>
        <translation>وقت آخر: %1. لأعلى ولأسفل: للتحريك. Esc: الوقت الحالي.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>%1 %2</source>
        <comment>the note and the bar&apos;s sentence</comment>
        <extracomment>%1: what became of a time that skips or repeats (a sentence), %2: the bar&apos;s own sentence</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/moment_bar.cpp" line="+20"/>
        <source>Show the &amp;Second</source>
        <extracomment>A button while a time that occurs twice is shown as its first: show its second; &amp; marks its Alt key</extracomment>
        <translation>عرض ال&amp;ثاني</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show the Fi&amp;rst</source>
        <extracomment>A button while a time that occurs twice is shown as its second: show its first; &amp; marks its Alt key (not F: the File menu has it)</extracomment>
        <translation>عرض الأ&amp;ول</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/moment_commands.cpp" line="+15"/>
        <source>%1 does not occur in %2 on %3: clocks go from %4 to %5. Showing %6.</source>
        <extracomment>A typed time the clocks skip: %1 the time, %2 the zone, %3 the date, %4 and %5 the clock before and at the change, %6 the time shown instead</extracomment>
        <translation>الوقت %1 غير موجود في %2 يوم %3: تنتقل الساعات من %4 إلى %5. يُعرض %6.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 occurs twice in %2 on %3: clocks go back from %4 to %5. Showing the first.</source>
        <extracomment>A typed time the clocks show twice, shown as the first: %1 the time, %2 the zone, %3 the date, %4 and %5 the clock before and after it goes back</extracomment>
        <translation>يتكرر الوقت %1 مرتين في %2 يوم %3: تعود الساعات من %4 إلى %5. يُعرض الأول.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 occurs twice in %2 on %3: clocks go back from %4 to %5. Showing the second.</source>
        <extracomment>A typed time the clocks show twice, shown as the second: %1 the time, %2 the zone, %3 the date, %4 and %5 the clock before and after it goes back</extracomment>
        <translation>يتكرر الوقت %1 مرتين في %2 يوم %3: تعود الساعات من %4 إلى %5. يُعرض الثاني.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/panel_access.cpp" line="-17"/>
        <source>%1, %2 %3, %4, %5</source>
        <extracomment>What screen readers hear of a panel: %1 its zone, %2 the weekday, %3 the date, %4 the part of the day there (&quot;night there&quot;), %5 the time</extracomment>
        <translation>%1، %2 %3، %4، %5</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, %2</source>
        <extracomment>What screen readers hear of a panel: %1 its zone, %2 its weekday, date and time</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>GMT, %1 %2</source>
        <extracomment>What screen readers hear of the GMT bar: %1 the weekday, %2 the date and time in UTC</extracomment>
        <translation>GMT، %1 %2</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/meeting_commands.cpp" line="+214"/>
        <location filename="../src/mainwindow/moment_commands.cpp" line="-231"/>
        <source>%1, %2</source>
        <comment>date and time</comment>
        <extracomment>A copied time: %1 the long date, %2 the time of day</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/moment_commands.cpp" line="+14"/>
        <source>%1: %2 (%3)</source>
        <extracomment>A copied line: %1 the place or zone, %2 its date and time, %3 its offset from UTC in force (&quot;UTC−04:00&quot;)</extracomment>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 %3 (%4)</source>
        <extracomment>A copied line: %1 the place or zone, %2 its date and time, %3 its zone&apos;s abbreviation then (&quot;EDT&quot;), %4 its offset from UTC in force (&quot;UTC−04:00&quot;)</extracomment>
        <translation>%1: %2 %3 (%4)</translation>
    </message>
    <message>
        <location line="+175"/>
        <source>Horizel — this minute</source>
        <extracomment>The window&apos;s caption while the clocks show a moment typed for the present minute</extracomment>
        <translation>Horizel — هذه الدقيقة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This minute, standing still. Up, Down: move it. Esc: live clocks.</source>
        <extracomment>The bar below the clocks while they show a moment typed for the present minute (the clocks stand still); Up, Down and Esc are keys</extracomment>
        <translation>هذه الدقيقة، متوقفة. لأعلى ولأسفل: للتحريك. Esc: الساعات الجارية.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/main_window.cpp" line="-172"/>
        <source>The panels start without their zones, and the file is not written over while it cannot be read</source>
        <extracomment>Said after &quot;Cannot open file &lt;path&gt;.&quot; when the settings file cannot be read at start</extracomment>
        <translation>تبدأ اللوحات بلا مناطقها الزمنية، ولن يُكتب فوق الملف ما دام لا يمكن قراءته</translation>
    </message>
    <message>
        <location line="+245"/>
        <source>The panel shows this zone until Horizel ends, and the file is not written over while it cannot be read</source>
        <extracomment>Said after &quot;Cannot open file &lt;path&gt;.&quot; when a zone was chosen while the settings file cannot be read</extracomment>
        <translation>تعرض اللوحة هذه المنطقة الزمنية حتى يُغلق Horizel، ولن يُكتب فوق الملف ما دام لا يمكن قراءته</translation>
    </message>
    <message>
        <location line="-212"/>
        <source>%1: panel %2 was reset; choose its zone again</source>
        <extracomment>After a fault of the settings file: %1 its name (settings.hzl), %2 the panel&apos;s number</extracomment>
        <translation>%1: أُعيد ضبط اللوحة %2؛ اختر منطقتها الزمنية من جديد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: panels %2 were reset; choose their zones again</source>
        <extracomment>After a fault of the settings file: %1 its name (settings.hzl), %2 the panels&apos; numbers (&quot;2 and 4&quot;)</extracomment>
        <translation>%1: أُعيد ضبط اللوحات %2؛ اختر مناطقها الزمنية من جديد</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Your settings in %1 cannot be changed there, so Horizel copied them to %2 and keeps your changes there from now on.</source>
        <extracomment>Said once, when the program&apos;s folder holding the user&apos;s files has become read-only: %1 that folder, %2 the folder the files are kept in from now on</extracomment>
        <translation>لا يمكن تغيير إعداداتك في %1 هناك، لذا نسخها Horizel إلى %2 وسيحفظ تغييراتك فيه من الآن فصاعدًا.</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>The clock of %1 is rounded to the minute here: the zone ran on UTC%2%3:%4:%5</source>
        <extracomment>Why a panel&apos;s clock is a minute&apos;s guess (local mean time, before about 1911): %1 the zone&apos;s tz id, %2 + or -, %3, %4 and %5 the hours, minutes and seconds of its offset from UTC</extracomment>
        <translation>ساعة %1 مقرّبة هنا إلى الدقيقة: كانت المنطقة على UTC%2%3:%4:%5</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/meeting_commands.cpp" line="-153"/>
        <source>Find a &amp;Good Time</source>
        <extracomment>Zone menu: move the moment to the next hours that are working hours at every panel&apos;s place; &amp; marks the item&apos;s key</extracomment>
        <translation>إيجاد &amp;وقت مناسب</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Previous Good Time</source>
        <extracomment>Zone menu: move the moment back to the previous hours that are working hours at every panel&apos;s place; &amp; marks the item&apos;s key</extracomment>
        <translation>الوقت المناسب ال&amp;سابق</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Choose a zone for a panel first: a good time is one that suits every panel&apos;s place.</source>
        <extracomment>Zone menu&apos;s Find a Good Time when no panel has a zone</extracomment>
        <translation>اختر أولًا منطقة زمنية للوحة: الوقت المناسب هو ما يناسب مكان كل لوحة.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No hour within 14 days has any of the panels&apos; places in working hours.</source>
        <extracomment>Find a Good Time found no hour in which any panel&apos;s place is in working hours</extracomment>
        <translation>لا توجد خلال 14 يومًا أي ساعة تقع في ساعات العمل في أي من أماكن اللوحات.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 G: the next, Shift+G: the one before.</source>
        <extracomment>The bar&apos;s words of a stretch found for a meeting end with the keys that go on; G and Shift+G are keys</extracomment>
        <translation>%1 G: التالي، Shift+G: السابق.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1 %2–%3</source>
        <comment>a stretch on one day</comment>
        <extracomment>A stretch of time on one day: %1 its weekday, %2 and %3 the times it starts and ends (&quot;Tuesday 15:00–17:00&quot;)</extracomment>
        <translation>%1 %2–%3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 %2–%3 %4</source>
        <comment>a stretch over two days</comment>
        <extracomment>A stretch of time over midnight: %1 and %3 the weekdays it starts and ends on, %2 and %4 the times (&quot;Tuesday 23:00–Wednesday 01:00&quot;)</extracomment>
        <translation>%1 %2–%3 %4</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Working hours there: %1 your time (%2).</source>
        <extracomment>The bar when the moment is a stretch of working hours at the one panel&apos;s place: %1 when, in the user&apos;s time (&quot;Tuesday 15:00–17:00&quot;), %2 how long (&quot;2 hours&quot;)</extracomment>
        <translation>ساعات العمل هناك: %1 بتوقيتك (%2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Suits both: %1 your time (%2).</source>
        <extracomment>The bar when the moment is a stretch of working hours at both panels&apos; places: %1 when, in the user&apos;s time (&quot;Tuesday 15:00–17:00&quot;), %2 how long (&quot;2 hours&quot;)</extracomment>
        <translation>يناسب الاثنين: %1 بتوقيتك (%2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Suits all three: %1 your time (%2).</source>
        <extracomment>The bar when the moment is a stretch of working hours at all three panels&apos; places: %1 when, in the user&apos;s time (&quot;Tuesday 15:00–17:00&quot;), %2 how long (&quot;2 hours&quot;)</extracomment>
        <translation>يناسب الثلاثة: %1 بتوقيتك (%2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Suits all four: %1 your time (%2).</source>
        <extracomment>The bar when the moment is a stretch of working hours at all four panels&apos; places: %1 when, in the user&apos;s time (&quot;Tuesday 15:00–17:00&quot;), %2 how long (&quot;2 hours&quot;)</extracomment>
        <translation>يناسب الأربعة: %1 بتوقيتك (%2).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 of %2 in working hours</source>
        <extracomment>How many of the panels&apos; places are in working hours: %1 of %2 (&quot;3 of 4&quot;)</extracomment>
        <translation>%1 من %2 في ساعات العمل</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+125"/>
        <source>%1 %2, %3</source>
        <extracomment>A place outside working hours: %1 its name, %2 its time, %3 the part of the day there (&quot;Tokyo 23:00, evening&quot;)</extracomment>
        <translation>%1 %2، %3</translation>
    </message>
    <message>
        <location line="-120"/>
        <source>Nothing within 14 days suits all in working hours. All are awake %1 your time (%2): %3.</source>
        <extracomment>The bar when no hour within 14 days is working hours at every panel&apos;s place: %1 when all are awake, in the user&apos;s time (&quot;Tuesday 10:00–13:00&quot;), %2 how long, %3 who is in working hours and who is not (&quot;2 of 4 in working hours; Tokyo 19:00, evening&quot;)</extracomment>
        <translation>لا يوجد خلال 14 يومًا وقت عمل يناسب الجميع. الجميع مستيقظون %1 بتوقيتك (%2): %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing within 14 days suits all, awake or at work. The best: %1 your time (%2): %3.</source>
        <extracomment>The bar when no hour within 14 days is working hours, or waking hours, at every panel&apos;s place: %1 the best stretch, in the user&apos;s time (&quot;Tuesday 6:00–9:00&quot;), %2 how long, %3 who is in working hours and who is not (&quot;3 of 4 in working hours; Tokyo 23:00, night&quot;)</extracomment>
        <translation>لا يوجد خلال 14 يومًا وقت يناسب الجميع، لا في العمل ولا في اليقظة. الأفضل: %1 بتوقيتك (%2): %3.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1: %2, %3–%4 %5</source>
        <extracomment>A copied line of a stretch: %1 the place, %2 its date, %3 and %4 the times it starts and ends, %5 its zone&apos;s abbreviation and offset (&quot;EDT (UTC−04:00)&quot;)</extracomment>
        <translation>%1: %2، %3–%4 %5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2, %3 %4–%5 %6</source>
        <extracomment>A copied line of a stretch during which the clocks there change: %1 the place, %2 its date, %3 the time it starts, %4 the zone then, %5 the time it ends, %6 the zone then</extracomment>
        <translation>%1: %2، %3 %4–%5 %6</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, %2–%3</source>
        <comment>a stretch&apos;s date and times</comment>
        <extracomment>The copied GMT line of a stretch: %1 its date, %2 and %3 the times it starts and ends</extracomment>
        <translation>%1، %2–%3</translation>
    </message>
    <message>
        <location line="-176"/>
        <source>Hours around the moment</source>
        <extracomment>What screen readers call the strips of each place&apos;s hours in the bar below the clocks</extracomment>
        <translation>الساعات حول اللحظة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each panel&apos;s place around the moment: working hours solid, early morning and evening hatched, the weekend dotted, the night empty. The bar above marks the hours that suit all. Click an hour, or press Left or Right, to move the moment.</source>
        <extracomment>The tooltip of the strips of each place&apos;s hours, a strip a panel, numbered as the panels are</extracomment>
        <translation>مكان كل لوحة حول اللحظة: ساعات العمل مصمتة، والصباح الباكر والمساء مخططان، وعطلة نهاية الأسبوع منقطة، والليل فارغ. يحدد الشريط في الأعلى الساعات التي تناسب الجميع. انقر ساعة، أو اضغط السهم الأيسر أو الأيمن، لتحريك اللحظة.</translation>
    </message>
    <message>
        <location line="+234"/>
        <source>Suits all: %1 your time.</source>
        <extracomment>What a screen reader hears of the strips when they mark hours that suit all: %1 when, in the user&apos;s time (&quot;Tuesday 15:00–17:00&quot;)</extracomment>
        <translation>يناسب الجميع: %1 بتوقيتك.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <location filename="../src/help/help_accessible.cpp" line="+72"/>
        <source>Open topic</source>
        <extracomment>What screen readers call the action of a help topic&apos;s row</extracomment>
        <translation>فتح الموضوع</translation>
    </message>
    <message>
        <location filename="../src/help/help_window.cpp" line="-209"/>
        <source>Introduction to Horizel.</source>
        <extracomment>A help topic&apos;s title; HZL is the program&apos;s short name</extracomment>
        <translation>مقدمة إلى Horizel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How to change the time zone.</source>
        <extracomment>A help topic&apos;s title; HZL is the program&apos;s short name</extracomment>
        <translation>كيفية تغيير المنطقة الزمنية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Changing colors and fonts.</source>
        <extracomment>A help topic&apos;s title; HZL is the program&apos;s short name</extracomment>
        <translation>تغيير الألوان والخطوط</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How does HZL work ?</source>
        <extracomment>A help topic&apos;s title; HZL is the program&apos;s short name</extracomment>
        <translation>كيف يعمل HZL؟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How accurate is HZL ?</source>
        <extracomment>A help topic&apos;s title; HZL is the program&apos;s short name</extracomment>
        <translation>ما مدى دقة HZL؟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can HZL corrupt my system time settings ?</source>
        <extracomment>A help topic&apos;s title; HZL is the program&apos;s short name</extracomment>
        <translation>هل يمكن أن يُفسد HZL إعدادات وقت نظامي؟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What if I have problems with HZL ?</source>
        <extracomment>A help topic&apos;s title; HZL is the program&apos;s short name</extracomment>
        <translation>ماذا أفعل إذا واجهت مشكلات مع HZL؟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About daylight saving.</source>
        <extracomment>A help topic&apos;s title; HZL is the program&apos;s short name</extracomment>
        <translation>حول التوقيت الصيفي</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>HZL HELP</source>
        <extracomment>The caption of the help window; HZL is the program&apos;s short name</extracomment>
        <translation>مساعدة HZL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help topics</source>
        <extracomment>What screen readers call the list of help topics</extracomment>
        <translation>موضوعات المساعدة</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel</source>
        <extracomment>The help window&apos;s button that closes it and goes back to the clocks</extracomment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back</source>
        <extracomment>The help window&apos;s button that leaves a topic&apos;s text and goes back to the list of topics</extracomment>
        <translation>رجوع</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help text</source>
        <extracomment>What screen readers call the text of a help topic or of About</extracomment>
        <translation>نص المساعدة</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>%1 is longer than the window holds: it shows the text&apos;s first lines</source>
        <extracomment>After &quot;Text exceeds memo capacity.&quot;: %1 the help file&apos;s path</extracomment>
        <translation>%1 أطول مما تتسع له النافذة: تُعرض الأسطر الأولى من النص</translation>
    </message>
</context>
<context>
    <name>TListBox</name>
    <message>
        <location filename="../src/mainwindow/zone_list.cpp" line="+178"/>
        <source>Find a city, country or zone</source>
        <extracomment>The hint inside the zone list&apos;s find field</extracomment>
        <translation>ابحث عن مدينة أو بلد أو منطقة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zones</source>
        <extracomment>What screen readers call the zone list</extracomment>
        <translation>المناطق الزمنية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Double-click to change to this zone</source>
        <extracomment>The zone list&apos;s tooltip</extracomment>
        <translation>انقر نقرًا مزدوجًا للانتقال إلى هذه المنطقة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find a zone</source>
        <extracomment>What screen readers call the zone list&apos;s find field</extracomment>
        <translation>البحث عن منطقة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zone for panel %1</source>
        <extracomment>What screen readers call the zone list opened for panel %1 (1 to 4)</extracomment>
        <translation>منطقة اللوحة %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zone for panel %1: double-click a zone, or press Return, to choose it</source>
        <extracomment>The zone list&apos;s tooltip when opened for panel %1 (1 to 4)</extracomment>
        <translation>منطقة اللوحة %1: انقر نقرًا مزدوجًا على منطقة، أو اضغط Enter، لاختيارها</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find a zone for panel %1</source>
        <extracomment>What screen readers call the find field of the zone list opened for panel %1 (1 to 4)</extracomment>
        <translation>البحث عن منطقة للوحة %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zone for panel %1: type a city, a country or a zone&apos;s name</source>
        <extracomment>The find field&apos;s tooltip when the zone list is opened for panel %1 (1 to 4)</extracomment>
        <translation>منطقة اللوحة %1: اكتب اسم مدينة أو بلد أو منطقة</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Did you mean %1?</source>
        <extracomment>Asked of a near miss: %1 the place name the typed word was taken for</extracomment>
        <translation>هل تقصد %1؟</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No match</source>
        <extracomment>Shown in the zone list&apos;s find field when nothing matches what was typed</extracomment>
        <translation>لا توجد نتائج</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n match(es)</source>
        <extracomment>How many zones and places the zone list found for what was typed</extracomment>
        <translation>
            <numerusform>%n نتيجة</numerusform>
            <numerusform>نتيجة واحدة</numerusform>
            <numerusform>نتيجتان</numerusform>
            <numerusform>%n نتائج</numerusform>
            <numerusform>%n نتيجة</numerusform>
            <numerusform>%n نتيجة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextLines</name>
    <message>
        <location filename="../src/base/text_lines.cpp" line="+132"/>
        <location line="+7"/>
        <location filename="../src/catalog/time_zones.cpp" line="+60"/>
        <source>List index out of bounds</source>
        <extracomment>A fault of the program itself: a line of a list was asked for that the list does not have</extracomment>
        <translation>فهرس القائمة خارج الحدود</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1: the text that was read where a number belongs</extracomment>
        <translation>«%1» ليس عددًا صحيحًا صالحًا</translation>
    </message>
</context>
<context>
    <name>TimeZones</name>
    <message>
        <location filename="../src/catalog/time_zones.cpp" line="+40"/>
        <source>TQzRegistryTimeZones: WriteAccess not set.</source>
        <extracomment>A fault of the program itself; TQzRegistryTimeZones and WriteAccess are names in its code</extracomment>
        <translation>TQzRegistryTimeZones: لم يُعيَّن WriteAccess.</translation>
    </message>
</context>
</TS>
