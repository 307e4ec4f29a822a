#!/usr/bin/python3
# Made team.xls once (Debian's python3-xlwt); the workbook tests read it beside the same workbook as
# .xlsx. Run again only to remake it.
import datetime
import xlwt

book = xlwt.Workbook(encoding="utf-8")
book.add_sheet("Inleiding").write(0, 0, "Spaninskrywings")
team = book.add_sheet("Span")
team.write(4, 2, "Hoërskool Noord")  # C5
team.write(5, 2, "HSN")              # C6
team.write(6, 2, "Mev. Venter")      # C7
team.write(11, 2, 123456789)         # C12, typed as a number
relays = book.add_sheet("Aflosse")
relays.write(4, 2, 14)               # C5: age 14
relays.write(4, 3, "x")              # D5: boys
relays.write(4, 5, "x")              # F5
boys = book.add_sheet("Seuns")
boys.write(2, 1, 12)                 # B3
boys.write(2, 2, "Jan")
boys.write(2, 3, "Botha")
boys.write(2, 5, 12.5)               # F3: a best performance typed as a number
boys.write(2, 21, "x")               # V3
boys.write(3, 1, 13)
boys.write(3, 2, "Piet")
boys.write(3, 3, "Nel")
boys.write(3, 10, datetime.time(0, 2, 5), xlwt.easyxf(num_format_str="mm:ss"))  # K4: 2:05 as a time
girls = book.add_sheet("Dogters")
girls.write(2, 1, "12")              # B3 as text
girls.write(2, 2, "Anna")
girls.write(2, 5, "x")
book.save("team.xls")
