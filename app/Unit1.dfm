object Form1: TForm1
  Left = 360
  Top = 239
  BorderIcons = [biSystemMenu, biMinimize]
  BorderStyle = bsSingle
  Caption = ' Nimbrel'
  ClientHeight = 202
  ClientWidth = 361
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  object GroupBox1: TGroupBox
    Left = 0
    Top = 0
    Width = 209
    Height = 105
    Caption = ' Ip To Decimal '
    Font.Color = clWindowText
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    TabOrder = 0
    object Label1: TLabel
      Left = 8
      Top = 16
      Width = 52
      Height = 13
      Caption = 'Ip address:'
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
    end
    object Label2: TLabel
      Left = 8
      Top = 61
      Width = 93
      Height = 13
      Caption = 'Decimal Ip address:'
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
    end
    object Label3: TLabel
      Left = 51
      Top = 39
      Width = 5
      Height = 13
      Caption = '.'
    end
    object Label5: TLabel
      Left = 99
      Top = 39
      Width = 5
      Height = 13
      Caption = '.'
    end
    object Label6: TLabel
      Left = 147
      Top = 39
      Width = 5
      Height = 13
      Caption = '.'
    end
    object SpecialIp: TEdit
      Left = 8
      Top = 75
      Width = 113
      Height = 21
      Color = clOlive
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ReadOnly = True
      TabOrder = 4
      TabStop = False
      Text = '0'
      OnKeyDown = SpecialIpKeyDown
    end
    object ip1: TSpinEdit
      Left = 8
      Top = 32
      Width = 41
      Height = 22
      Color = clGreen
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      MaxLength = 3
      MaxValue = 255
      MinValue = 0
      TabOrder = 0
      Value = 0
      OnChange = ip1Change
      OnKeyDown = ip1KeyDown
    end
    object ip2: TSpinEdit
      Left = 56
      Top = 32
      Width = 41
      Height = 22
      Color = clGreen
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      MaxLength = 3
      MaxValue = 255
      MinValue = 0
      TabOrder = 1
      Value = 0
      OnChange = ip2Change
      OnKeyDown = ip2KeyDown
    end
    object ip3: TSpinEdit
      Left = 104
      Top = 32
      Width = 41
      Height = 22
      Color = clGreen
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      MaxLength = 3
      MaxValue = 255
      MinValue = 0
      TabOrder = 2
      Value = 0
      OnChange = ip3Change
      OnKeyDown = ip3KeyDown
    end
    object ip4: TSpinEdit
      Left = 152
      Top = 32
      Width = 41
      Height = 22
      Color = clGreen
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      MaxLength = 3
      MaxValue = 255
      MinValue = 0
      TabOrder = 3
      Value = 0
      OnChange = ip4Change
      OnKeyDown = ip4KeyDown
    end
  end
  object GroupBox2: TGroupBox
    Left = 208
    Top = 0
    Width = 153
    Height = 105
    Caption = ' Decimal To Ip '
    Font.Color = clWindowText
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    TabOrder = 1
    object Label4: TLabel
      Left = 8
      Top = 61
      Width = 52
      Height = 13
      Caption = 'Ip address:'
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
    end
    object Label7: TLabel
      Left = 8
      Top = 16
      Width = 93
      Height = 13
      Caption = 'Decimal Ip address:'
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
    end
    object ip: TEdit
      Left = 8
      Top = 75
      Width = 129
      Height = 21
      Color = clOlive
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ReadOnly = True
      TabOrder = 0
      TabStop = False
      Text = '0.0.0.0'
      OnKeyDown = ipKeyDown
    end
    object decimal: TEdit
      Left = 8
      Top = 32
      Width = 73
      Height = 21
      Color = clGreen
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      MaxLength = 10
      TabOrder = 1
      Text = '0'
      OnChange = decimalChange
      OnKeyDown = decimalKeyDown
      OnKeyPress = decimalKeyPress
    end
  end
  object GroupBox3: TGroupBox
    Left = 0
    Top = 106
    Width = 361
    Height = 95
    Caption = ' About '
    Font.Color = clWindowText
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    TabOrder = 2
    object Label8: TLabel
      Left = 8
      Top = 16
      Width = 345
      Height = 41
      AutoSize = False
      Caption =
        'Nimbrel is freeware. You may copy it and pass it on to anyone, free' +
        'ly and free of charge, as long as you pass it on whole and unchang' +
        'ed.'
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      WordWrap = True
    end
    object Label9: TLabel
      Left = 8
      Top = 61
      Width = 55
      Height = 13
      Caption = 'Created By:'
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
    end
    object WEBLabel1: TWEBLabel
      Left = 66
      Top = 60
      Width = 158
      Height = 13
      Cursor = crHandPoint
      Caption = 'The Nimbrel project, 2026'
      Font.Color = clNavy
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsUnderline]
      HTTPAddress = 'https://nimbrel.example.org/'
      RunDefaultBrowser = True
      UsePopup = False
      UseColorChange = False
      UseCursorChange = False
      LinkColor = clNavy
    end
    object Label10: TLabel
      Left = 9
      Top = 75
      Width = 32
      Height = 13
      Caption = 'E-Mail:'
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
    end
    object WEBLabel2: TWEBLabel
      Left = 45
      Top = 75
      Width = 138
      Height = 13
      Cursor = crHandPoint
      Caption = 'nimbrel@example.org'
      Font.Color = clNavy
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsUnderline]
      HTTPAddress = 'mailto:nimbrel@example.org'
      RunDefaultBrowser = True
      UsePopup = False
      UseColorChange = False
      UseCursorChange = False
      LinkColor = clNavy
    end
  end
end
